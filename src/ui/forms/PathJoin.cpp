/*
 * Converts paths between Qt strings and filesystem paths. Where paths are bytes,
 * FromFilesystemPath keeps a byte that does not decode as UTF-8 as a single code unit, and
 * ToFilesystemPath turns that unit back into the byte. ReadablePath replaces such units with
 * characters for display. On Windows both conversions pass wide strings straight through.
 */
#include "ui/forms/PathJoin.h"

#include "shared/CodePage.h"
#include "shared/FileAccess.h"

#include <QFile>
#include <system_error>

namespace korvan::ui {

namespace {

constexpr char16_t KeptByteBase = 0xDC00; // U+DC80 ... U+DCFF hold the bytes 0x80 ... 0xFF

bool IsKeptByte(char16_t c) {
    return c >= KeptByteBase + 0x80 && c <= KeptByteBase + 0xFF;
}

} // namespace

// A folder already ending in the separator gets no second one: "/" and "a" give "/a".
QString JoinPath(const QString& folder, const QString& name, QChar separator) {
    if (folder.endsWith(separator)) {
        return folder + name;
    }
    return folder + separator + name;
}

QString FromFilesystemPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    const std::string& bytes = path.native();
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t next = at;
        if (DecodeUtf8(bytes, next)) {
            text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(next - at));
            at = next;
        } else {
            // Byte 0xE9 becomes U+DCE9. The cast to unsigned char matters: a signed char would be
            // negative there and land below KeptByteBase.
            text +=
                QChar(static_cast<char16_t>(KeptByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return text;
#endif
}

std::filesystem::path ToFilesystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    std::string bytes;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += QFile::encodeName(path.mid(start, end - start)).toStdString();
    };
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (IsKeptByte(path[at].unicode())) {
            flush(at);
            bytes += static_cast<char>(path[at].unicode() - KeptByteBase);
            start = at + 1;
        }
    }
    // Encodes the text after the last kept byte; a path without any is encoded here as a whole.
    flush(path.size());
    return std::filesystem::path(bytes);
#endif
}

std::string PathBytes(const QString& path) {
    return PathText(ToFilesystemPath(path));
}

QString ReadablePath(const QString& path) {
    QString readable = path;
    for (QChar& c : readable) {
        if (IsKeptByte(c.unicode())) {
            const char byte = static_cast<char>(c.unicode() - KeptByteBase);
            // U+DCE9 becomes é. The result is for showing only: converted back, é is encoded as
            // two bytes and names another file.
            c = QString::fromStdString(Windows1252ToUtf8(std::string_view(&byte, 1))).at(0);
        }
    }
    return readable;
}

QString CurrentFolder() {
    std::error_code error;
    // The error_code overload reports failure without throwing, which lets Qt's own answer stand
    // in.
    const auto folder = std::filesystem::current_path(error);
    return error ? QDir::currentPath() : FromFilesystemPath(folder);
}

} // namespace korvan::ui
