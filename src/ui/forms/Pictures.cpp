#include "ui/forms/Pictures.h"

// The resources live in this static library; registering them here makes the
// linker keep them in every program that shows a picture.
static void registerPictures() {
    Q_INIT_RESOURCE(Pictures);
}

namespace korvan::ui {

namespace {
QPixmap load(const QString& path) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return QPixmap(path);
}
} // namespace

QPixmap IconPicture() {
    return load(QStringLiteral(":/korvan/korvan.png"));
}

QIcon ProgramIcon() {
    return QIcon(IconPicture());
}

QPixmap Banner() {
    return load(QStringLiteral(":/korvan/banner.png"));
}

} // namespace korvan::ui
