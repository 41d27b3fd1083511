#include "PathJoin.h"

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

// The length of the valid UTF-8 sequence at bytes[at], or 0: strictly, with
// no overlong forms and no surrogates.
std::size_t Utf8Length(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (byte(k) & 0x3F);
    }
    const bool valid = c >= smallest && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return valid ? length : 0;
}

} // namespace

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
        const std::size_t length = Utf8Length(bytes, at);
        if (length == 0) {
            text +=
                QChar(static_cast<char16_t>(KeptByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
            at += length;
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
            c = QString::fromStdString(Windows1252ToUtf8(std::string_view(&byte, 1))).at(0);
        }
    }
    return readable;
}

QString CurrentFolder() {
    std::error_code error;
    const auto folder = std::filesystem::current_path(error);
    return error ? QDir::currentPath() : FromFilesystemPath(folder);
}

} // namespace korvan::ui
