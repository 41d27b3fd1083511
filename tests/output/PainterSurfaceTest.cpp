#include "output_qt/PainterSurface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace korvan {
namespace {

// A 96 DPI picture: 15 twips per pixel.
QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::red);
    return image;
}

const QRgb Ink = qRgb(0, 0, 0);
const QRgb Ground = qRgb(255, 255, 255);

bool AnyInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != Ground)
                return true;
    return false;
}

TEST(PainterSurface, TwipsBecomePixelsThroughTheDeviceResolution) {
    QImage image = Picture(200, 200);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, Qt::black, Qt::white, QFont());
        surface.clear();
        surface.line({150, 150}, {1500, 150});
        surface.setPosition({300, 600});
        surface.lineBy(0, 300);
        EXPECT_EQ(surface.position(), (PointF{300, 900}));
    }
    EXPECT_EQ(image.pixel(0, 0), Ground);
    for (int x : {10, 50, 100})
        EXPECT_EQ(image.pixel(x, 10), Ink) << x;
    EXPECT_EQ(image.pixel(50, 11), Ground);
    EXPECT_EQ(image.pixel(50, 9), Ground);
    for (int y : {40, 50, 60})
        EXPECT_EQ(image.pixel(20, y), Ink) << y;
    EXPECT_EQ(image.pixel(21, 50), Ground);
}

TEST(PainterSurface, PlacementScalesAndShifts) {
    QImage image = Picture(200, 200);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, Qt::black, Qt::white, QFont());
        surface.setPlacement(2, QPointF(5, 7));
        surface.clear();
        surface.line({150, 150}, {750, 150});
        EXPECT_EQ(surface.toDevice({150, 150}), QPointF(25, 27));
    }
    EXPECT_EQ(image.pixel(25, 27), Ink);
    EXPECT_EQ(image.pixel(85, 27), Ink);
    EXPECT_EQ(image.pixel(25, 28), Ground);
}

TEST(PainterSurface, TextHangsBelowThePositionAndMovesToTheNextLine) {
    QImage image = Picture(300, 200);
    QFont font;
    font.setPointSizeF(12);
    PointF after;
    {
        QPainter painter(&image);
        PainterSurface surface(painter, Qt::black, Qt::white, font);
        surface.clear();
        surface.setPosition({1500, 1500});
        surface.print("XXX");
        after = surface.position();
    }
    // 12 points are 240 twips: the next line starts at least that far down.
    EXPECT_EQ(after.x, 0);
    EXPECT_GE(after.y, 1500 + 240);
    EXPECT_LE(after.y, 1500 + 480);
    EXPECT_FALSE(AnyInk(image, QRect(0, 0, 300, 99)));
    EXPECT_FALSE(AnyInk(image, QRect(0, 0, 99, 200)));
    EXPECT_TRUE(AnyInk(image, QRect(100, 100, 60, 16)));
}

TEST(PainterSurface, FitPageKeepsProportionsAndCentres) {
    // 1440 x 2880 twips at 100 DPI is 100 x 200 units; into 400 x 400 it doubles.
    const FittedPlacement fitted = FitPage({1440, 2880}, QRectF(10, 20, 400, 400), 100, 100);
    EXPECT_DOUBLE_EQ(fitted.scale, 2);
    EXPECT_EQ(fitted.offset, QPointF(110, 20));
}

} // namespace
} // namespace korvan
