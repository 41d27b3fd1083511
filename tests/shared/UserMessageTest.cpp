#include "shared/UserMessage.h"

#include <gtest/gtest.h>

TEST(UserMessage, DefaultsToTheProgramsTitle) {
    korvan::UserMessage message{"text"};
    EXPECT_EQ(message.title, "Korvan");
}
