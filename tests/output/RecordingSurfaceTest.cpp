#include "output/RecordingSurface.h"

#include "TestLayouts.h"
#include "output/Preview.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

TEST(RecordingSurface, TracksThePositionLikeThePictureBox) {
    RecordingSurface surface(100);
    surface.setPosition({10, 20});
    surface.lineBy(5, 0);
    surface.lineBy(0, 7);
    EXPECT_EQ(surface.position(), (PointF{15, 27}));
    surface.print("text");
    EXPECT_EQ(surface.position(), (PointF{0, 127}));
    surface.line({1, 2}, {3, 4});
    EXPECT_EQ(surface.position(), (PointF{3, 4}));
    surface.clear();
    EXPECT_EQ(surface.position(), (PointF{0, 0}));
    EXPECT_EQ(surface.calls(), std::vector{Clear()});
}

TEST(RecordingSurface, ReplayMakesTheSameCalls) {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 300, 200}}, 1);
    RecordingSurface recorded;
    DrawPreviewSheet(*layout, 1, recorded);
    RecordingSurface copy;
    copy.print("left over");
    recorded.replay(copy);
    EXPECT_EQ(copy.calls(), recorded.calls());
    EXPECT_EQ(copy.position(), recorded.position());
}

} // namespace
} // namespace korvan
