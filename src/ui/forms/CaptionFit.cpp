/*
 * Shrinks the captions of labels and push buttons until their text lies where the window can show
 * it. FitCaptions asks FittingPoints for each widget's size, which lays the text out again at
 * smaller and smaller sizes and compares the line rectangles with the caption's box and with
 * VisiblePart. All rectangles are in the widget's own coordinates, so they can be intersected
 * directly. The widgets need their final geometry and stacking order beforehand, since nothing
 * here measures again after a move.
 */
#include "ui/forms/CaptionFit.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <optional>

namespace korvan::ui {

namespace {

constexpr double SmallestPoints = 6;

struct Caption {
    QString text;
    QRect box;
    Qt::Alignment alignment;
    bool wrap = false;
};

// What a label or button draws its text in, as it lays it out.
std::optional<Caption> CaptionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        QRect box = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A framed label without an indent of its own keeps half an x clear.
        const int indent = label->indent() >= 0 ? label->indent()
                           : label->frameWidth() > 0
                               ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                               : 0;
        box.adjust(indent, 0, 0, 0);
        return Caption{label->text(), box, label->alignment(), label->wordWrap()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // The style decides how much of the button its bevel and padding take, so the room for the
        // text is asked of it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect box =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Caption{button->text(), box, Qt::AlignCenter, false};
    }
    return std::nullopt;
}

// The lines of the caption in this font, placed in its box as the widget
// places them.
QList<QRect> CaptionLines(const Caption& caption, const QFont& font) {
    QTextLayout layout(caption.text, font);
    QTextOption option(caption.alignment);
    option.setWrapMode(caption.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QRectF> lines;
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it breaks the line, and only then are its natural width and
        // height known.
        line.setLineWidth(caption.box.width());
        lines.append(QRectF(0, height, line.naturalTextWidth(), line.height()));
        height += line.height();
    }
    layout.endLayout();

    const QRect& box = caption.box;
    // Without a vertical flag the text starts at the top. Two lines of 13 pixels centred in a box
    // 40 high start 7 below its top. Text taller than the box gives a negative shift and sticks
    // out above, which Fits then notices.
    double top = box.top();
    if (caption.alignment & Qt::AlignVCenter) {
        top += (box.height() - height) / 2;
    } else if (caption.alignment & Qt::AlignBottom) {
        top += box.height() - height;
    }
    QList<QRect> placed;
    for (const QRectF& line : lines) {
        double left = box.left();
        if (caption.alignment & Qt::AlignHCenter) {
            left += (box.width() - line.width()) / 2;
        } else if (caption.alignment & Qt::AlignRight) {
            left += box.width() - line.width();
        }
        // Rounds outwards, so that a partly used pixel counts as used: a line from 2 to 42.3 takes
        // the 41 pixels from 2 up to 43.
        placed.append(QRectF(left, top + line.top(), line.width(), line.height()).toAlignedRect());
    }
    return placed;
}

bool Fits(const Caption& caption, const QFont& font, const QRegion& visible) {
    const QRegion room = visible & QRegion(caption.box);
    for (const QRect& line : CaptionLines(caption, font)) {
        // Subtracting finds any pixel of the line outside the room; QRegion::contains would
        // already be true for a mere overlap.
        if (!(QRegion(line) - room).isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

QFont WindowFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QRegion VisiblePart(const QWidget& widget) {
    QRegion visible(widget.rect());
    // Climbs to the window, at each level clipping to the parent and taking away the siblings in
    // front, because an ancestor can be covered or cut off as well as the widget itself.
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget() != nullptr;
         inner = inner->parentWidget()) {
        const QWidget* parent = inner->parentWidget();
        // The parent's corner seen from the widget. For a widget at (10, 5) it is (-10, -5), so a
        // sibling at (60, 5) lands at (50, 0).
        const QPoint origin = widget.mapFrom(parent, QPoint(0, 0));
        visible &= QRegion(QRect(origin, parent->size()));
        // Children stand in their stacking order, the front one last.
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(inner) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            // isHidden tells only of widgets hidden explicitly, so this also works before the
            // window is first shown, when isVisible would be false for all of them.
            if (sibling != nullptr && !sibling->isHidden() && !sibling->isWindow()) {
                visible -= QRegion(sibling->geometry().translated(origin));
            }
        }
    }
    return visible;
}

double FittingPoints(const QWidget& widget) {
    QFont font = widget.font();
    const auto caption = CaptionOf(widget);
    if (!caption || caption->text.isEmpty()) {
        return font.pointSizeF();
    }
    // Measured once, as only the font changes in the loop. If the caption still does not fit when
    // the loop reaches its limit, that last size is returned all the same.
    const QRegion visible = VisiblePart(widget);
    while (!Fits(*caption, font, visible) && font.pointSizeF() > SmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font.pointSizeF();
}

void FitCaptions(std::initializer_list<QWidget*> alike) {
    // All sizes are measured before any font is set. Fitting sizes of 8, 7 and 7.5 give 7 to all
    // three. As measuring starts from the present font, a later call can shrink the captions
    // further but not enlarge them again.
    double points = std::numeric_limits<double>::max();
    for (const QWidget* widget : alike) {
        points = std::min(points, FittingPoints(*widget));
    }
    for (QWidget* widget : alike) {
        if (widget->font().pointSizeF() != points) {
            QFont font = widget->font();
            font.setPointSizeF(points);
            widget->setFont(font);
        }
    }
}

} // namespace korvan::ui
