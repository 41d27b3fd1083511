#include "output_qt/GuiApplication.h"

#include <gtest/gtest.h>

// Drawing text needs an application object; the tests run without a display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = korvan::EnsureGuiApplication();
    return RUN_ALL_TESTS();
}
