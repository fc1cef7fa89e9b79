// Browser keys as the old keyboard gave them, and the page's own keys.
#include "korvo-web/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo::web {
namespace {

using platform::Key;
namespace scan = platform::scan;
namespace chr = platform::chr;

// The code names the place on the keyboard and the key what the layout gives there, so the two can
// differ. The flags come in the order alt, ctrl, shift, and a call for Shift alone must spell out
// the two before it.
WebKeyEvent press(std::string code, std::string key, bool alt = false, bool ctrl = false, bool shift = false) {
  return WebKeyEvent{std::move(code), std::move(key), alt, ctrl, shift};
}

struct PressCase {
  const char* name;
  WebKeyEvent event;
  // No value means that the press gives no key here; it may still type text.
  std::optional<Key> expected;
};

// Covers the presses that become a key. Plain letters are left to typedText, so the table expects
// nothing for them and the tests after it expect their text; a press answered by both would count
// twice.
class WebKeyPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(WebKeyPress, GivenABrowserKeyPressWhenTranslatedThenItIsTheOldKeyboardsKey) {
  EXPECT_EQ(translateWebKeyPress(GetParam().event), GetParam().expected);
}

// Function keys follow the PC's extended codes, which run on from F1 at 59, with Shift from 84,
// Ctrl from 94 and Alt from 104: Ctrl+F3 is 94 + 2 = 96. Ctrl with a letter gives the letter's
// place in the alphabet, taken from the key and not the code, so KeyY typing z gives 26. The
// keypad goes the other way: Numpad9 is PgUp whether the browser reports "7"-style digits or
// "PageUp" as the key.
INSTANTIATE_TEST_SUITE_P(
    Keys, WebKeyPress,
    ::testing::Values(
        PressCase{"F1", press("F1", "F1"), Key::extended(scan::kF1)},
        PressCase{"F5", press("F5", "F5"), Key::extended(63)},
        PressCase{"F10", press("F10", "F10"), Key::extended(scan::kF10)},
        PressCase{"ShiftF2", press("F2", "F2", false, false, true), Key::extended(85)},
        PressCase{"CtrlF3", press("F3", "F3", false, true), Key::extended(96)},
        PressCase{"AltF10", press("F10", "F10", true), Key::extended(113)},
        PressCase{"F11IsNone", press("F11", "F11"), std::nullopt},
        PressCase{"Enter", press("Enter", "Enter"), Key::typed(chr::kEnter)},
        PressCase{"KeypadEnter", press("NumpadEnter", "Enter"), Key::typed(chr::kEnter)},
        PressCase{"Esc", press("Escape", "Escape"), Key::typed(chr::kEsc)},
        PressCase{"Tab", press("Tab", "Tab"), Key::typed(chr::kTab)},
        PressCase{"ShiftTab", press("Tab", "Tab", false, false, true), Key::extended(scan::kShiftTab)},
        PressCase{"Backspace", press("Backspace", "Backspace"), Key::typed(chr::kBackspace)},
        PressCase{"Del", press("Delete", "Delete"), Key::extended(scan::kDel)},
        PressCase{"Up", press("ArrowUp", "ArrowUp"), Key::extended(scan::kUp)},
        PressCase{"CtrlLeft", press("ArrowLeft", "ArrowLeft", false, true), Key::extended(scan::kCtrlLeft)},
        PressCase{"Home", press("Home", "Home"), Key::extended(scan::kHome)},
        PressCase{"CtrlEnd", press("End", "End", false, true), Key::extended(scan::kCtrlEnd)},
        PressCase{"PgUp", press("PageUp", "PageUp"), Key::extended(scan::kPgUp)},
        PressCase{"CtrlPgUp", press("PageUp", "PageUp", false, true), Key::extended(scan::kCtrlPgUp)},
        PressCase{"AltPgUpIsCtrlPgUp", press("PageUp", "PageUp", true), Key::extended(scan::kCtrlPgUp)},
        PressCase{"AltPgDnIsCtrlPgDn", press("PageDown", "PageDown", true), Key::extended(scan::kCtrlPgDn)},
        PressCase{"KeypadSevenIsHome", press("Numpad7", "7"), Key::extended(scan::kHome)},
        PressCase{"KeypadNineWithCtrl", press("Numpad9", "PageUp", false, true), Key::extended(scan::kCtrlPgUp)},
        PressCase{"KeypadPointIsDel", press("NumpadDecimal", "."), Key::extended(scan::kDel)},
        PressCase{"CtrlA", press("KeyA", "a", false, true), Key::typed(1)},
        PressCase{"CtrlZOnAnotherLayout", press("KeyY", "z", false, true), Key::typed(26)},
        PressCase{"PlainLetterIsText", press("KeyA", "a"), std::nullopt},
        PressCase{"ShiftIsNone", press("ShiftLeft", "Shift", false, false, true), std::nullopt}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST(WebKeys, GivenPrintableKeysWhenPressedThenTheyTypeTheirCodePage437Codes) {
  EXPECT_EQ(typedText(press("KeyA", "a")), "a");
  EXPECT_EQ(typedText(press("KeyA", "A", false, false, true)), "A");
  EXPECT_EQ(typedText(press("Space", " ")), " ");
  EXPECT_EQ(typedText(press("Digit5", "5")), "5");
  // The browser's text is UTF-8, so the two bytes C3 A9 are one character and must come out as the
  // single byte 82.
  EXPECT_EQ(typedText(press("Semicolon", "\xC3\xA9")), "\x82");  // e acute
}

TEST(WebKeys, GivenKeysThatAreNoTypingWhenPressedThenTheyTypeNothing) {
  EXPECT_EQ(typedText(press("KeyA", "a", true)), "");
  // Ctrl+A is already a key in the table above, typed code 1, so it must not type a letter too.
  EXPECT_EQ(typedText(press("KeyA", "a", false, true)), "");
  EXPECT_EQ(typedText(press("Numpad5", "5")), "");  // the keypad gives cursor keys only
  EXPECT_EQ(typedText(press("F1", "F1")), "");
  // Browsers report an accent key that waits for its letter as "Dead"; like "F1", that is a key's
  // name and not text to type.
  EXPECT_EQ(typedText(press("Quote", "Dead")), "");
  EXPECT_EQ(typedText(press("KeyE", "\xE2\x82\xAC")), "");  // the euro sign: not in code page 437
}

TEST(WebKeys, GivenKeypadCodesWhenAskedThenOnlyTheDigitsAreDigits) {
  for (int digit = 0; digit <= 9; ++digit) {
    EXPECT_EQ(webKeypadDigit("Numpad" + std::to_string(digit)), digit);
  }
  EXPECT_EQ(webKeypadDigit("Digit4"), std::nullopt);
  // Shares the Numpad prefix with the digits, so a test of the prefix alone would not be enough.
  EXPECT_EQ(webKeypadDigit("NumpadEnter"), std::nullopt);
  EXPECT_TRUE(isAltCode("AltLeft"));
  EXPECT_TRUE(isAltCode("AltRight"));
  EXPECT_FALSE(isAltCode("ControlLeft"));
}

// Both Enter keys report the key "Enter" under different codes, and each must switch with Alt. The
// last two checks show that neither Enter without Alt nor Alt with another key is enough.
TEST(WebKeys, GivenAltWithEitherEnterWhenPressedThenItSwitchesFullScreenAndPlainEnterStaysEnter) {
  EXPECT_TRUE(isFullScreenToggle(press("Enter", "Enter", true)));
  EXPECT_TRUE(isFullScreenToggle(press("NumpadEnter", "Enter", true)));
  EXPECT_FALSE(isFullScreenToggle(press("Enter", "Enter")));
  EXPECT_FALSE(isFullScreenToggle(press("KeyF", "f", true)));
}

}  // namespace
}  // namespace korvo::web
