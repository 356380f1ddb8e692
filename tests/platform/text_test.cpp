/*
 * Checks the text helpers: turning text into an int or throwing, writing an int as text, splitting
 * a path into name and folder, and the program title. The two larger tests run tables of cases,
 * with the input traced so that a failure names its row.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

namespace {

TEST(StrToInt, ConvertsOrThrowsThePlatformMessage)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // A leading blank, a sign and hex with $ or 0x are accepted: $1F is 1 * 16 + 15 = 31. A bare
    // sign or prefix, an inner blank, trailing letters and a value one above the int maximum are
    // refused. The minimum is written as a subtraction because 2147483648 is no int literal.
    const Case cases[] = {
        {"0", true, 0},          {"256", true, 256},      {"-12", true, -12},      {"+7", true, 7},
        {"$1F", true, 31},       {"0x10", true, 16},      {" 42", true, 42},       {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},           {"", false, 0},          {"2147483648", false, 0},
        {"12a", false, 0},       {"-", false, 0},         {"$", false, 0},         {"4 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(ui::StrToInt(c.text), c.value);
        } else {
            try {
                ui::StrToInt(c.text);
                // Reached only when the call returned normally; without it bad input that converts
                // would pass unnoticed.
                ADD_FAILURE() << "no exception";
            } catch (const ui::ConvertError& e) {
                EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(FileNames, ExtractNameAndDir)
{
    struct Case {
        const char* path;
        const char* name;
        const char* dir;
    };
    // The folder loses its trailing slash except for the root, where "/x" gives "/". A path ending
    // in a slash has an empty name, and a bare name has an empty folder.
    const Case cases[] = {
        {"/home/u/level1.zbk", "level1.zbk", "/home/u"},
        {"level2", "level2", ""},
        {"/x", "x", "/"},
        {"/a/b/", "", "/a/b"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ui::ExtractFileName(c.path), c.name);
        EXPECT_EQ(ui::ExtractFileDir(c.path), c.dir);
    }
    EXPECT_EQ(ui::IntToStr(-40), "-40");
    EXPECT_EQ(ui::AppTitle(), "Mozaro");
}

}  // namespace
