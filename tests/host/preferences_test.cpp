// Application preferences as plug-ins read and write them: typed reads of the same text, absent
// values that keep the caller's default, and names that cannot be stored.
#include "ai_preference.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

// Exercises the preference suite against the host's preference store, which the tests also read
// and write directly through host().preferences(). Values go in through typed setters and come
// back through typed getters, and text put straight into the store stands for text a person typed,
// which must still read as the type asked for. A getter that finds no usable value leaves its
// output untouched. Bad section or key names count as misuses, logged under the getter's qualified
// name.
class PreferencesTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    prefs_ = acquire<PreferenceSuite>(PREFERENCE_SUITE_NAME, PREFERENCE_SUITE_VERSION);
  }
  const PreferenceSuite* prefs_ = nullptr;
};

TEST_F(PreferencesTest, ValuesReadBackAsWrittenAndAbsentOnesKeepTheDefault) {
  ASSERT_EQ(prefs_->setBooleanPreference("Section", "Flag", 1), HOST_NO_ERR);
  ASSERT_EQ(prefs_->setIntegerPreference("Section", "Count", -65536), HOST_NO_ERR);
  ASSERT_EQ(prefs_->setPointPreference("Section", "Place", HostPoint{960.5f, -3}), HOST_NO_ERR);
  ASSERT_EQ(prefs_->setStringPreference("Section", "Text", "Quorvanta dialogs"), HOST_NO_ERR);

  HostBool flag = 0;
  int32_t count = 0;
  HostPoint place{};
  // An 8-byte buffer holds 7 characters and the terminating NUL, so the 17-character value comes
  // back as its first 7.
  char text[8] = {};
  ASSERT_EQ(prefs_->getBooleanPreference("Section", "Flag", &flag), HOST_NO_ERR);
  ASSERT_EQ(prefs_->getIntegerPreference("Section", "Count", &count), HOST_NO_ERR);
  ASSERT_EQ(prefs_->getPointPreference("Section", "Place", &place), HOST_NO_ERR);
  ASSERT_EQ(prefs_->getStringPreference("Section", "Text", text, sizeof text), HOST_NO_ERR);
  EXPECT_TRUE(flag);
  EXPECT_EQ(count, -65536);
  EXPECT_EQ(place.h, 960.5f);
  EXPECT_EQ(place.v, -3.0f);
  EXPECT_STREQ(text, "Quorvan") << "cut short to the buffer";

  // The getter does not overwrite its output when the key is absent, so presetting 42 is how a
  // caller supplies a default.
  int32_t preset = 42;
  ASSERT_EQ(prefs_->getIntegerPreference("Section", "Missing", &preset), HOST_NO_ERR);
  EXPECT_EQ(preset, 42);
  // This key exists but holds words, so the test covers text that fails to parse rather than a
  // missing key.
  ASSERT_EQ(prefs_->getIntegerPreference("Section", "Text", &preset), HOST_NO_ERR);
  EXPECT_EQ(preset, 42) << "text that is no number counts as absent";
}

TEST_F(PreferencesTest, TextTypedByAPersonReadsAsTheTypeAsked) {
  host().preferences().set("Kaleidra", "ClassVersion", "1.0");
  host().preferences().set("Dialog", "Visible", "false");
  host().preferences().set("Dialog", "Location", "10,20");
  // Preset to a different version so that reading 1.0 proves the stored text was copied in.
  char version[16] = "1.1";
  HostBool visible = 1;
  HostPoint location{};
  ASSERT_EQ(prefs_->getStringPreference("Kaleidra", "ClassVersion", version, sizeof version),
            HOST_NO_ERR);
  ASSERT_EQ(prefs_->getBooleanPreference("Dialog", "Visible", &visible), HOST_NO_ERR);
  ASSERT_EQ(prefs_->getPointPreference("Dialog", "Location", &location), HOST_NO_ERR);
  EXPECT_STREQ(version, "1.0");
  EXPECT_FALSE(visible);
  EXPECT_EQ(location.h, 10);
  EXPECT_EQ(location.v, 20);
}

TEST_F(PreferencesTest, MalformedNamesAreMisusesBadValuesAreRefused) {
  const std::string longName(256, 'k');
  int32_t value = 0;
  // Five calls, each with one bad argument: a null section, an empty key, a slash in the section,
  // the 256-character key and a null output pointer.
  const HostErr results[] = {
      prefs_->getIntegerPreference(nullptr, "Key", &value),
      prefs_->getIntegerPreference("Section", "", &value),
      prefs_->getIntegerPreference("Sec/tion", "Key", &value),
      prefs_->getIntegerPreference("Section", longName.c_str(), &value),
      prefs_->getIntegerPreference("Section", "Key", nullptr),
  };
  for (const HostErr result : results) EXPECT_EQ(result, HOST_ERR_BAD_PARAMETER);
  // All five are logged under the one qualified call name, so the count is 5.
  EXPECT_EQ(host().misuses().take("AI Preference Suite.getIntegerPreference"), 5u);

  // A value with a newline is refused, and the empty store afterwards shows nothing was written.
  EXPECT_EQ(prefs_->setStringPreference("Section", "Key", "two\nlines"), HOST_ERR_BAD_PARAMETER);
  EXPECT_TRUE(host().preferences().all().empty());
}

}  // namespace
}  // namespace refhost::testing
