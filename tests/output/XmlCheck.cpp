// Exits with 0 when every file named on the command line is well-formed XML
// whose root element is <svg>.
#include <QFile>
#include <QXmlStreamReader>
#include <cstdio>

int main(int argc, char** argv) {
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            ++failures;
            continue;
        }
        QXmlStreamReader xml(&file);
        bool rootIsSvg = false;
        bool rootSeen = false;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && !rootSeen) {
                rootSeen = true;
                rootIsSvg = xml.name() == u"svg";
            }
        }
        if (xml.hasError() || !rootIsSvg) {
            std::fprintf(stderr, "%s: not an SVG document: %s\n", argv[i],
                         qPrintable(xml.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
