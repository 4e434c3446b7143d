// How a configuration document's "IDs" attributes land in the store: value rules, kinds, failures, lists.
#include "game/ads/config/IdsReader.h"

#include "engine/core/PlayerPrefs.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/android/PackageManager.h"
#include "tests/game/ads/config/ConfigDocument.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace ZemAdSdk;

namespace {

// As the start-up applies a document of that kind; a fetched account document has set the counter.
bool applyAs(XML kind, const std::string& xml) {
    // The kind is static state that the parser reads for itself, since temp_parsingxml takes
    // nothing but the text. It has to be set before the call, and a successful call may advance
    // it, so each document that needs a certain kind sets it again.
    Corvaniclocal::xmltype = kind;
    // With the counter at 0 an account document is still read, but it neither advances the kind to
    // Global nor records an event. The value 2 puts the store in the state that lets both happen.
    if (kind == XML::AGlobal) CorvaneAds::isadIDS_loadcounter = 2;
    return CorvaneAds::temp_parsingxml(xml);
}
bool applyAs(XML kind, const ConfigDocument& document) { return applyAs(kind, document.xml()); }

// The names of one placement, checking that their positions count 0, 1, 2, ...
std::vector<std::string> order(int mpId) {
    // Entries of all placements share one flat list, so a placement's names are picked out by
    // mp_id in list order. Comparing the stored position with the number of names found so far
    // proves that numbering starts at 0 for each placement and has no gaps or repeats.
    std::vector<std::string> names;
    for (const ADNetwork& e : CorvaneAds::ni.idnetowrk.adnetwork)
        if (e.mp_id == mpId) {
            EXPECT_EQ(e.netowrk_adorder, static_cast<int>(names.size()));
            names.push_back(e.network_adname);
        }
    return names;
}

// Level and text must match on the same line. Each match adds true as 1, so a message logged twice
// counts as 2, which a plain "contains" check could not show.
int linesWith(TestRuntime& rt, LogLevel level, const std::string& text) {
    int count = 0;
    for (const auto& line : rt.log().lines()) count += line.level == level && line.text.find(text) != std::string::npos;
    return count;
}

// Compares the whole name, so "InGame XML Available" and "OnlineGame XML Available" are never
// counted for each other.
int eventsNamed(const std::string& name) {
    int count = 0;
    for (const auto& e : AnalyticsRecorder::events()) count += e.name == name;
    return count;
}

// Keeps the order of recording, so a test can check the sequence of reports as well as their
// number.
std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsRecorder::events()) names.push_back(e.name);
    return names;
}

// Gives each test one runtime for its whole length, for tests in which several documents follow
// one another. The table tests use plain TEST instead and make a runtime for each row, so that no
// row starts from what the row before it left.
class IdsReaderTest : public ::testing::Test {
protected:
    TestRuntime rt;
};

}  // namespace

// The check looks for a "t" in either case anywhere in the value and does not compare words. "not"
// is therefore true, while "yes" and "1" are false. An empty value is present and holds no "t", so
// it gives false; the default applies only to an absent attribute and differs between flags, being
// true for FBDelayFill and false for FBClickPanelFill.
TEST(IdsReaderRules, FlagsAreTrueExactlyWhenTheValueHoldsTheLetterT) {
    struct Case {
        const char* attribute;
        std::optional<std::string> value;  // none: absent
        // Points at the static field that the attribute lands in. The two names need not agree:
        // "AD_BigBannerSplash" fills AdmobBigBannerSplash.
        bool* field;
        bool expected;
    } cases[] = {
        {"FBDelayFill", std::nullopt, &CorvaneAds::FBDelayFill, true},
        {"FBClickPanelFill", std::nullopt, &CorvaneAds::FBClickPanelFill, false},
        {"AD_BigBannerSplash", std::nullopt, &CorvaneAds::AdmobBigBannerSplash, true},
        {"AD_BigBannerSplash", "False", &CorvaneAds::AdmobBigBannerSplash, false},
        {"AD_RoundRobin", "yes", &CorvaneAds::Ad_RoundRobin, false},
        {"AD_RoundRobin", "1", &CorvaneAds::Ad_RoundRobin, false},
        {"AD_RoundRobin", "", &CorvaneAds::Ad_RoundRobin, false},
        {"AD_RoundRobin", "TRUE", &CorvaneAds::Ad_RoundRobin, true},
        {"AD_RoundRobin", "t", &CorvaneAds::Ad_RoundRobin, true},
        {"AD_RoundRobin", "not", &CorvaneAds::Ad_RoundRobin, true},
        {"FB_BtnInterActableFill", "off", &CorvaneAds::FBBtnInteractableFill, false},
        {"ADMobFill", "T", &CorvaneAds::AdmobFill, true},
        {"ADMobFill", "no", &CorvaneAds::AdmobFill, false},
    };
    for (const Case& c : cases) {
        TestRuntime fresh;
        ConfigDocument d = ConfigDocument::complete();
        // Absent rows remove the attribute explicitly, so they hold whether or not the complete
        // document carries it. Starting the field at the opposite of the expected value then makes
        // a pass prove that the reader wrote it.
        c.value ? d.set(c.attribute, *c.value) : d.remove(c.attribute);
        *c.field = !c.expected;
        ASSERT_TRUE(applyAs(XML::Local, d)) << CorvaneAds::lastDocumentError;
        EXPECT_EQ(*c.field, c.expected) << c.attribute << "=" << c.value.value_or("(absent)");
    }
}

// Two documents are applied in turn to tell the text rules apart: an absent "keep" attribute
// leaves the earlier value, an absent "default" one replaces it, and one attribute can feed
// several fields.
TEST_F(IdsReaderTest, TextDefaultsKeepsAndCopies) {
    AdIDs::AdmobVideoID = "video-before";
    AdIDs::ChartAppID = "chart-before";
    // "AdmobBigBanner" alone is set here, and its value also reaches the panel and loading fields.
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete().set("AdmobBigBanner", "big")));
    EXPECT_EQ(AdIDs::AdmobPanalBigBannerID, "big");
    EXPECT_EQ(AdIDs::AdmobLoadingBigBannerID, "big");
    EXPECT_EQ(AdIDs::AdmobVideoID, "video-before");  // Text, keep
    // "chart-before" is lost even though the document never mentions the attribute. Under this
    // rule a document that omits an identifier clears it.
    EXPECT_EQ(AdIDs::ChartAppID, "");                // Text, default ""
    EXPECT_EQ(AdIDs::NativeTitle, "New Game Available");
    EXPECT_EQ(AdIDs::NativeBodyText, "Do you want to download a new version ?");
    EXPECT_EQ(CorvaneAds::FBClickFillAdjustSplash, "-1");
    EXPECT_EQ(CorvaneAds::FBClickFillAdjustPanal, "-1");
    EXPECT_EQ(CorvaneAds::FBClickFillAdjustLoading, "-1");
    EXPECT_EQ(AdIDs::LeadboltAppTrackerID, "acbedf");  // unscrambled on the way in
    EXPECT_TRUE(rt.log().contains("!!!!!!!!  Here We Go !!!!!!!"));

    // This document is built afresh, so the "big" set above is not in it. The banner field and
    // both of its copies must fall back to empty, which shows that the copies follow the document
    // being read and do not linger from the last one.
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete().set("IronSource", "iron").set("AdmobVideo", "video")));
    EXPECT_EQ(AdIDs::AdmobBigBannerID, "");
    EXPECT_EQ(AdIDs::AdmobPanalBigBannerID, "");
    EXPECT_EQ(AdIDs::AdmobLoadingBigBannerID, "");
    EXPECT_EQ(AdIDs::AdmobVideoID, "video");
    EXPECT_EQ(AdIDs::IronSourceId, "iron");
}

// Without a prefix, the complete document gives an attribute its own name as value. An expected
// "FBNativeID" in a variant field therefore means that the value was taken from the attribute of
// that name.
TEST_F(IdsReaderTest, VariantsFallBackToTheAttributeNotTheField) {
    ConfigDocument d = ConfigDocument::complete().set("FBNative_Exit_AllID", "exit-all");
    ASSERT_TRUE(applyAs(XML::Local, d));
    // A variant that is present wins over its base attribute; the ones checked next are absent and
    // take the base value.
    EXPECT_EQ(AdIDs::FBNativeExitID_All, "exit-all");
    EXPECT_EQ(AdIDs::FBNativeLoadingID_All, "FBNativeLoadingID");
    EXPECT_EQ(AdIDs::FBNativeID_Custom, "FBNativeID");
    EXPECT_EQ(AdIDs::FBInterPanel_CustomID, "FBInterestialID");
    EXPECT_EQ(AdIDs::AdmobInter_HighID, "AdmobInter");

    // "FBNativeLoadingID" alone is optional, but without it and its variant the document fails there.
    EXPECT_FALSE(applyAs(XML::Local, ConfigDocument::complete().remove("FBNativeLoadingID")));
    // The error names the variant, not the base attribute. Leaving out the base is accepted by
    // itself, and reading stops at the first variant that has nothing to fall back to.
    EXPECT_NE(CorvaneAds::lastDocumentError.find("FBNative_Loading_AllID"), std::string::npos);
    // The field still holds a usable value at this point, yet the document failed. This is the
    // proof that the fallback looks at the attributes of the current document and not at what the
    // store already has.
    EXPECT_EQ(AdIDs::FBNativeLoadingID, "FBNativeLoadingID");  // kept from the first document
    // With both variants given, the fallback is never needed, so the same missing base attribute
    // no longer stops the document.
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete()
                                        .remove("FBNativeLoadingID")
                                        .set("FBNative_Loading_AllID", "a")
                                        .set("FBNative_Loading_CustomID", "c")));
    EXPECT_EQ(AdIDs::FBNativeLoadingID_All, "a");
    EXPECT_EQ(AdIDs::FBNativeLoadingID_Custom, "c");
}

// The text rules, each with the attribute present and absent: required, default, keep and else-another.
TEST(IdsReaderRules, TextRulesTakeTheValueOrTheirOwnFallback) {
    // Each row runs one attribute through one rule. The rule name serves just for the failure
    // label; the expectation is carried by the last column, where an empty optional stands for a
    // document that must be rejected.
    struct Case {
        const char* rule;
        const char* attribute;
        std::optional<std::string> value;  // none: absent
        std::string* field;
        std::optional<std::string> expected;  // none: the document fails at the attribute
    } cases[] = {
        {"required", "AdmobInter", "inter", &AdIDs::AdmobInterID, "inter"},
        {"required", "AdmobInter", std::nullopt, &AdIDs::AdmobInterID, std::nullopt},
        {"required", "UR", std::nullopt, &CorvaneAds::UR, std::nullopt},
        {"default", "CBAppID", "cb", &AdIDs::ChartAppID, "cb"},
        {"default", "CBAppID", std::nullopt, &AdIDs::ChartAppID, ""},
        {"default", "FBClickFillAdjustPanal", std::nullopt, &CorvaneAds::FBClickFillAdjustPanal, "-1"},
        {"default", "AdmobPanalBigBanner", std::nullopt, &AdIDs::AdmobPanalBigBannerID, ""},
        {"keep", "FBVideoID", "video", &AdIDs::FBVideoID, "video"},
        {"keep", "FBVideoID", std::nullopt, &AdIDs::FBVideoID, "before"},
        {"keep", "FBVideoID", "", &AdIDs::FBVideoID, ""},
        {"else", "FBInterestial_ExitID", "exit", &AdIDs::FBInterExitID, "exit"},
        {"else", "FBInterestial_ExitID", std::nullopt, &AdIDs::FBInterExitID, "FBInterestialID"},
        {"else", "AdmobInter_High", std::nullopt, &AdIDs::AdmobInter_HighID, "AdmobInter"},
    };
    for (const Case& c : cases) {
        TestRuntime fresh;
        ConfigDocument d = ConfigDocument::complete();
        // Seeding the field with "before" separates the rules when the attribute is absent: "keep"
        // leaves "before", "default" writes its constant and "else" writes the other attribute's
        // value. An empty but present FBVideoID still overwrites, because the rules ask whether
        // the attribute exists, not whether it has text.
        c.value ? d.set(c.attribute, *c.value) : d.remove(c.attribute);
        *c.field = "before";
        const std::string label = std::string(c.rule) + " " + c.attribute + "=" + c.value.value_or("(absent)");
        // Whether a value is expected doubles as the expected return value, so accepted and
        // rejected rows share one check.
        EXPECT_EQ(applyAs(XML::Local, d), c.expected.has_value()) << label;
        if (!c.expected) {
            // A rejected row must name the attribute at fault and leave its field untouched, so a
            // failed read never stores a blank in place of the old value.
            EXPECT_NE(CorvaneAds::lastDocumentError.find(c.attribute), std::string::npos) << label;
            EXPECT_EQ(*c.field, "before") << label;
            continue;
        }
        EXPECT_EQ(*c.field, *c.expected) << label;
    }
}

// White space around the number and a leading sign are accepted, and "007" is decimal 7, not
// octal. Negative numbers, exponents, hexadecimal, inner spaces and a lone sign fail. So does
// 2147483648, one more than a 32-bit int can hold. "-0" passes because its value is 0.
TEST(IdsReaderRules, PopupCountIsASignedDecimalIntegerWithWhiteSpace) {
    struct Case {
        std::optional<std::string> value;
        std::optional<int> count;  // none: the document fails
    } cases[] = {
        {" +2 ", 2},
        {"-0", 0},
        {"\t3\n", 3},
        {"007", 7},
        {"1000", 1000},
        {std::nullopt, 0},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"1e2", std::nullopt},
        {"2 1", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"+", std::nullopt},
    };
    for (const Case& c : cases) {
        TestRuntime fresh;
        ConfigDocument d = ConfigDocument::complete().set("BackFillEnabled", "true");
        // Absent and empty differ here: a missing attribute counts as 0 popups, while an empty one
        // is not a number and fails the document.
        c.value ? d.set("NativePopupCount", *c.value) : d.remove("NativePopupCount");
        const std::string label = c.value.value_or("(absent)");
        EXPECT_EQ(applyAs(XML::AGlobal, d), c.count.has_value()) << label;
        if (!c.count) {
            EXPECT_NE(CorvaneAds::lastDocumentError.find("NativePopupCount"), std::string::npos) << label;
            // A good account document would have moved the kind on to Global. Staying at AGlobal
            // shows that the failure stopped the document before that step.
            EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal) << label;
            continue;
        }
        EXPECT_EQ(AdIDs::NativePopupCount, *c.count) << label;
        // The list is sized by the count and not by the names or links that the document supplies.
        // With "1000", the largest count accepted, it has 1000 entries although no link was set.
        EXPECT_EQ(CorvaneAds::NativeGameLinkPopupList.size(), static_cast<std::size_t>(*c.count)) << label;
    }
}

// A count over the cap is a valid number that the reader will not allocate for: the popup lists keep what they
// had, the warning names the reason, and the rest of the document is read.
TEST_F(IdsReaderTest, APopupCountOverTheCapSkipsOnlyThePopupLists) {
    // The first document fills both pairs of lists with two entries, giving the second one
    // something to preserve.
    ConfigDocument d = ConfigDocument::complete("old-").set("BackFillEnabled", "true").set("NativePopupCount", "2");
    d.set("NativeGameName0", "Zero").set("NativeGameName1", "One");
    ASSERT_TRUE(applyAs(XML::Global, d));

    // 5000 parses as an integer but lies above the cap of 1000, so it takes a different path from
    // the malformed counts: a warning instead of a failed document.
    d = ConfigDocument::complete("new-").set("BackFillEnabled", "true").set("NativePopupCount", "5000");
    d.set("NativeGameName0", "big").set("GICONUR", "https://promo.example/gif/com.new.gif.gif");
    ASSERT_TRUE(applyAs(XML::Global, d)) << CorvaneAds::lastDocumentError;
    // An online document fills two pairs of lists, and each pair refuses the count for itself,
    // hence two warnings from one document.
    EXPECT_EQ(linesWith(rt, LogLevel::Warning, "NativePopupCount 5000 is over the cap of 1000"), 2);
    // The counts must stay at 2 together with the lists. Were 5000 stored beside two-entry lists,
    // code that picks an index below the count would run past their end.
    EXPECT_EQ(AdIDs::NativePopupCount, 2);
    EXPECT_EQ(AdIDs::LocalNativePopupCount, 2);
    // "big" from the second document must not appear, so no entry is overwritten even where the
    // old list has room for it.
    EXPECT_EQ(CorvaneAds::NativeGameNamePopupList, (std::vector<std::string>{"Zero", "One"}));
    EXPECT_EQ(CorvaneAds::LocalNativeGameNamePopupList, (std::vector<std::string>{"Zero", "One"}));
    EXPECT_EQ(AdIDs::NativeTitle, "New Game Available");
    // Fields outside the popup lists carry the "new-" prefix or the new address, which shows that
    // skipping the lists did not end the reading.
    EXPECT_EQ(CorvaneAds::PackageJ, "https://promo.example/new-icons/app.J.png");
    EXPECT_EQ(CorvaneAds::arlistgif, (std::vector<std::string>{"https://promo.example/gif/com.new.gif.gif"}));
    EXPECT_EQ(CorvaneAds::UR, "new-UR");
    EXPECT_EQ(eventsNamed("OnlineGame XML Available"), 2);
}

// The kind is the one at the start of the document, so each "IDs" element of a shipped document is read as
// shipped, and each reports it.
TEST_F(IdsReaderTest, ALocalDocumentWithTwoIdsElementsIsAppliedTwiceAsLocal) {
    // element() gives the "IDs" element without the root around it, so two of them can be put
    // under one root.
    const std::string first = ConfigDocument::complete("first-").element();
    const std::string second = ConfigDocument::complete("second-").element();
    // If the kind advanced after the first element, the second would be read as an account
    // element. That kind leaves AdmobBannerID alone, and the banner would still read
    // "first-AdmobBanner" below.
    ASSERT_TRUE(applyAs(XML::Local, "<AdConfig>" + first + second + "</AdConfig>"));
    EXPECT_EQ(eventsNamed("InGame XML Available"), 2);
    EXPECT_EQ(eventsNamed("Account XML Available"), 0);
    EXPECT_EQ(linesWith(rt, LogLevel::Info, "localadscomplete"), 2);
    // Two elements advance the kind by one step in all, from Local to AGlobal, and not once per
    // element.
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
    EXPECT_EQ(AdIDs::AdmobBannerID, "second-AdmobBanner");
    EXPECT_EQ(CorvaneAds::AUR, "second-AUR");
}

// Names are cut at commas and otherwise left as written, without trimming or dropping blanks. The
// first half checks the lists of the complete document, the second that a new document replaces a
// placement's entries instead of adding to them.
TEST_F(IdsReaderTest, OrderListsSplitOnCommasOnlyAndReplaceTheirPlacement) {
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete()));
    EXPECT_EQ(order(3), (std::vector<std::string>{"admob", "fb", "applovin", "unity"}));
    EXPECT_EQ(order(8),
              (std::vector<std::string>{"startapp", "fb", "admob", "unityad", "chartboost", "ironsource", "applovin"}));
    EXPECT_EQ(order(2), (std::vector<std::string>{"fb", "unityad", "chartboost", "ironsource", "applovin"}));

    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete()
                                        .set("BannerAdOrder", "admob, fb")
                                        .set("GpAdOrder", "")
                                        .set("SplashAdOrder", "fb,,admob,")));
    // The space after the comma stays part of the name, so " fb" is not equal to "fb".
    EXPECT_EQ(order(3), (std::vector<std::string>{"admob", " fb"}));
    // An empty attribute yields one empty name, not an empty list.
    EXPECT_EQ(order(1), (std::vector<std::string>{""}));
    // "fb,,admob," has three commas and so gives four names, with blanks for the gap in the middle
    // and for the end after the last comma.
    EXPECT_EQ(order(8), (std::vector<std::string>{"fb", "", "admob", ""}));
    EXPECT_EQ(order(5), (std::vector<std::string>{"fb", "admob"}));
    // The terms add up to 30 entries over all placements, among them 2 for the banner, 1 for the
    // empty list and 4 for the splash. Had the second document appended, the entries of the first
    // would be counted here as well.
    EXPECT_EQ(CorvaneAds::ni.idnetowrk.adnetwork.size(), 6u + 2 + 1 + 5 + 6 + 2 + 2 + 2 + 4);
}

// A "t" in either case gives true and is checked ahead of "f", so "tf" is true. "f" alone gives
// false. A value with neither, such as "x", leaves the flag as it was, which is why that row
// appears with both starting values. Absent and empty reset the flag to false and log different
// warnings.
TEST(IdsReaderRules, OverrideFlagKeepsItsValueWithoutAnyOfItsLetters) {
    struct Case {
        std::optional<std::string> value;
        bool before, after;
        const char* warning;
    } cases[] = {
        {std::nullopt, true, false, "OverrideFlag attribute not found"},
        {"", true, false, "OverrideFlag attribute have no value"},
        {"True", false, true, nullptr},
        {"F", true, false, nullptr},
        {"tf", false, true, nullptr},
        {"x", true, true, nullptr},
        {"x", false, false, nullptr},
    };
    for (const Case& c : cases) {
        TestRuntime fresh;
        ConfigDocument d = ConfigDocument::complete();
        c.value ? d.set("OverrideFlag", *c.value) : d.remove("OverrideFlag");
        // Set after the runtime is made and before the document is applied, because the earlier
        // value is itself an input to this rule.
        CorvaneAds::OverrideFlag = c.before;
        ASSERT_TRUE(applyAs(XML::Local, d));
        EXPECT_EQ(CorvaneAds::OverrideFlag, c.after) << c.value.value_or("(absent)") << " after " << c.before;
        // Rows without a warning make no claim about the log.
        if (c.warning) {
            EXPECT_TRUE(fresh.log().contains(c.warning));
        }
    }
}

// "maybe" holds neither a "t" nor an "n", so the outcome depends on the kind. An online document
// keeps the earlier value, so true stays true and false stays false; shipped and account documents
// turn the switch off. Clear values such as "true" and "no" decide by themselves.
TEST(IdsReaderRules, BackFillWithoutItsLettersStaysOnOnlyInAnOnlineDocumentThatFollowsOne) {
    struct Case {
        XML kind;
        bool before;
        const char* value;
        bool after;
    } cases[] = {
        {XML::Local, false, "true", true},  {XML::Global, true, "no", false},     {XML::AGlobal, true, "N", false},
        {XML::Global, true, "maybe", true}, {XML::Global, false, "maybe", false}, {XML::AGlobal, true, "maybe", false},
        {XML::Local, true, "maybe", false},
    };
    for (const Case& c : cases) {
        TestRuntime fresh;
        // The earlier value is put in place directly instead of by a first document, so that each
        // row tests one reading.
        CorvaneAds::isBackFilledEnabled = c.before;
        ASSERT_TRUE(applyAs(c.kind, ConfigDocument::complete().set("BackFillEnabled", c.value)));
        EXPECT_EQ(CorvaneAds::isBackFilledEnabled, c.after) << c.value << " in kind " << static_cast<int>(c.kind);
    }
}

// Walks the store through the whole sequence of kinds: Local leads to AGlobal, AGlobal to Global,
// and Global stays. The prefixes "local-" and "account-" in the values show which document last
// wrote a field.
TEST_F(IdsReaderTest, LocalThenAccountThenOnlineEachSetWhatItsKindMay) {
    ConfigDocument local = ConfigDocument::complete("local-")
                               .set("AD_NativePopup", "true")
                               .set("adDelay", "4")
                               .set("LocalNativePopup", "true")
                               .set("AD_DailyReward", "true")
                               .set("BannerAdOrder", "fb");
    ASSERT_TRUE(applyAs(XML::Local, local));
    EXPECT_EQ(AdIDs::AdmobBannerID, "local-AdmobBanner");
    EXPECT_EQ(CorvaneAds::UR, "local-UR");
    EXPECT_EQ(AGameUtils::MORE_APPS_DN, "local-DN");
    EXPECT_EQ(AGameUtils::FLURRY_ID, "local-FlurryID");
    EXPECT_FALSE(CorvaneAds::AD_NativePopupFlag);  // online-only switches are not read from the shipped copy
    EXPECT_FALSE(CorvaneAds::NativeLocalFlag);
    // "adDelay" is 4 in the document, but the shipped kind leaves the delay at "1". The same
    // attribute takes effect once the document is applied as online.
    EXPECT_EQ(AdIDs::AdDelayValue, "1");
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
    // The StartApp identifier goes to the saved preferences as well as to its field.
    EXPECT_EQ(PlayerPrefs::getString("StartAppID"), "local-StartApp");

    // The account document: back-fill, cross-promotion and popup lists only.
    ConfigDocument account = ConfigDocument::complete("account-")
                                 .set("BackFillEnabled", "true")
                                 .set("AD_DailyReward", "false")
                                 .set("BannerAdOrder", "admob")
                                 .set("NativePopupCount", "1")
                                 .set("NativeGameName0", "Rally")
                                 .set("NativeURL0", "com.example.rally");
    // This document is complete too, with its own banner, address, reward flag and order list. The
    // checks that follow show those being passed over because of the kind, not because they are
    // missing.
    ASSERT_TRUE(applyAs(XML::AGlobal, account));
    EXPECT_EQ(AdIDs::AdmobBannerID, "local-AdmobBanner");
    EXPECT_EQ(CorvaneAds::UR, "local-UR");
    EXPECT_TRUE(CorvaneAds::AD_DailyRewardFlag);
    EXPECT_EQ(order(3), std::vector<std::string>{"fb"});
    EXPECT_TRUE(CorvaneAds::isBackFilledEnabled);
    EXPECT_EQ(CorvaneAds::PackageJ, "https://promo.example/account-icons/app.J.png");
    // With a count of 1 the random pick has entry 0 as its sole choice, so the exact name and link
    // can be expected.
    EXPECT_EQ(AdIDs::NativeURL, "com.example.rally");
    EXPECT_EQ(AdIDs::NativeGameName, "Rally");
    // PackageA to PackageJ make ten addresses, and none is filtered out while no such package is
    // installed.
    EXPECT_EQ(CorvaneAds::arlist.size(), 10u);
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Global);
    // Applying the account document puts the counter back from 2 to 0, so another account document
    // would not advance the kind until the counter is set again.
    EXPECT_EQ(CorvaneAds::isadIDS_loadcounter, 0);

    // set() changes the local document in place and returns it. The switches ignored earlier are
    // thus the very same attributes, now read because the kind is Global.
    ASSERT_TRUE(applyAs(XML::Global, local.set("AdmobBanner", "online-banner")));
    EXPECT_EQ(AdIDs::AdmobBannerID, "online-banner");
    EXPECT_TRUE(CorvaneAds::AD_NativePopupFlag);
    EXPECT_TRUE(CorvaneAds::NativeLocalFlag);
    EXPECT_EQ(AdIDs::AdDelayValue, "4");
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Global);
    EXPECT_EQ(eventNames(),
              (std::vector<std::string>{"InGame XML Available", "Account XML Available", "OnlineGame XML Available"}));
    EXPECT_TRUE(rt.log().contains("localadscomplete"));
    EXPECT_TRUE(rt.log().contains("Acount type complete"));
    EXPECT_TRUE(rt.log().contains("Globalxml type complete"));
}

TEST_F(IdsReaderTest, AnAccountDocumentBeforeAnyFetchNeitherAdvancesNorReports) {
    // Kind and counter are set by hand because applyAs would raise the counter to 2, the very
    // condition that has to be missing here.
    Corvaniclocal::xmltype = XML::AGlobal;
    CorvaneAds::isadIDS_loadcounter = 0;
    ASSERT_TRUE(CorvaneAds::temp_parsingxml(ConfigDocument::complete().xml()));
    EXPECT_EQ(Corvaniclocal::xmltype, XML::AGlobal);
    EXPECT_TRUE(AnalyticsRecorder::events().empty());
}

// Entries 0 and 2 have names and entry 1 has none, while the count says 3. Missing attributes
// become empty strings, so that the name and link at one index keep belonging to the same entry.
TEST_F(IdsReaderTest, AnOnlineDocumentFillsBothPopupListPairsWithIndependentPicks) {
    ConfigDocument d = ConfigDocument::complete().set("BackFillEnabled", "true").set("NativePopupCount", "3");
    d.set("NativeGameName0", "Zero").set("NativeURL0", "com.zero").set("NativeGameName2", "Two");
    ASSERT_TRUE(applyAs(XML::Global, d));
    const std::vector<std::string> names{"Zero", "", "Two"}, links{"com.zero", "", ""};
    EXPECT_EQ(CorvaneAds::LocalNativeGameNamePopupList, names);
    EXPECT_EQ(CorvaneAds::LocalNativeGameLinkPopupList, links);
    EXPECT_EQ(CorvaneAds::NativeGameNamePopupList, names);
    EXPECT_EQ(CorvaneAds::NativeGameLinkPopupList, links);
    EXPECT_EQ(AdIDs::LocalNativePopupCount, 3);
    EXPECT_EQ(AdIDs::NativePopupCount, 3);

    // Over many documents each pick covers every entry, and the two picks do not always agree.
    bool differed = false;
    std::set<std::string> picked;
    // Repetition makes a random choice testable. If the three entries are equally likely, a given
    // one is missed in all 60 rounds with probability (2/3)^60, less than one in ten billion, so a
    // failure here points at the picking and not at chance.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(applyAs(XML::Global, d));
        picked.insert(AdIDs::NativeGameName);
        // The three names differ from each other, so unequal names mean unequal indices. One such
        // round is enough to show that the two picks are drawn separately.
        differed |= AdIDs::NativeGameName != AdIDs::LocalNativeGameName;
    }
    // The blank name must turn up as well: entries without a name take part in the pick and are
    // not skipped.
    EXPECT_EQ(picked, (std::set<std::string>{"Zero", "", "Two"}));
    EXPECT_TRUE(differed);
}

// Reading has no rollback. A document that fails halfway leaves the fields before the gap new and
// those after it old, while the steps that follow a complete document do not take place.
TEST_F(IdsReaderTest, AMissingAttributeStopsTheDocumentThere) {
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete("old-")));
    const std::size_t eventsBefore = AnalyticsRecorder::events().size();
    // The first document stored this key. Deleting it lets the last checks show whether the
    // failing document stored it again.
    PlayerPrefs::deleteKey("StartAppID");
    Corvaniclocal::xmltype = XML::Local;

    ConfigDocument d = ConfigDocument::complete("new-").remove("FBAnalyticID").set("AD_DailyReward", "true");
    EXPECT_FALSE(applyAs(XML::Local, d));
    EXPECT_NE(CorvaneAds::lastDocumentError.find("\"FBAnalyticID\""), std::string::npos);
    EXPECT_EQ(AdIDs::AdmobBannerID, "new-AdmobBanner");  // read before the missing attribute
    // The field already has the new identifier, yet the preference stays absent below: the field
    // is written while reading, the preference only once the document has succeeded.
    EXPECT_EQ(AdIDs::StartAppID, "new-StartApp");
    EXPECT_EQ(AdIDs::FBAnalyticID, "old-FBAnalyticID");
    EXPECT_EQ(AdIDs::FBNativeID, "old-FBNativeID");  // after it: untouched
    EXPECT_FALSE(CorvaneAds::AD_DailyRewardFlag);
    EXPECT_EQ(CorvaneAds::UR, "old-UR");
    // The kind stays at Local and no event is added, so a failed document is neither counted as
    // applied nor reported.
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Local);
    EXPECT_EQ(AnalyticsRecorder::events().size(), eventsBefore);
    EXPECT_FALSE(PlayerPrefs::hasKey("StartAppID"));
    EXPECT_GT(rt.log().count(LogLevel::Error), 0);
}

TEST_F(IdsReaderTest, BackFillAndCrossPromotionFailuresKeepWhatCameBefore) {
    // The switch is read before the package addresses, so it is already on when the missing
    // PackageC stops the document.
    ConfigDocument d = ConfigDocument::complete("new-").set("BackFillEnabled", "true").remove("PackageC");
    CorvaneAds::CrossPromoPackages = "before";
    EXPECT_FALSE(applyAs(XML::AGlobal, d));
    EXPECT_TRUE(CorvaneAds::isBackFilledEnabled);
    // The joined string is stored only when all its parts are at hand. A missing package leaves
    // the former value whole instead of a shortened list.
    EXPECT_EQ(CorvaneAds::CrossPromoPackages, "before");

    EXPECT_FALSE(applyAs(XML::AGlobal, ConfigDocument::complete().remove("BackFillEnabled")));
    EXPECT_NE(CorvaneAds::lastDocumentError.find("BackFillEnabled"), std::string::npos);

    // PackageF to PackageJ are required by the back-fill block only.
    ConfigDocument noF = ConfigDocument::complete().remove("PackageF");
    // As it stands, the complete document leaves back-fill off, so the missing PackageF is not
    // asked for. Turning the switch on with "t" makes the same document fail.
    EXPECT_TRUE(applyAs(XML::AGlobal, noF));
    EXPECT_FALSE(applyAs(XML::AGlobal, noF.set("BackFillEnabled", "t")));

    ASSERT_TRUE(applyAs(XML::AGlobal, ConfigDocument::complete().set("BackFillEnabled", "t")));
    // PackageA to PackageE are joined with "*" between them and none at the end. PackageF to
    // PackageJ are not part of this string.
    EXPECT_EQ(CorvaneAds::CrossPromoPackages,
              "https://promo.example/icons/app.A.png*https://promo.example/icons/app.B.png*"
              "https://promo.example/icons/app.C.png*https://promo.example/icons/app.D.png*"
              "https://promo.example/icons/app.E.png");
}

TEST_F(IdsReaderTest, ABrokenOrEmptyDocumentWritesNothing) {
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete("old-")));
    PlayerPrefs::deleteKey("StartAppID");
    // The first document advanced the kind to AGlobal, so it is put back to Local. The loop calls
    // the parser directly and relies on rejected documents leaving the kind alone.
    Corvaniclocal::xmltype = XML::Local;
    // The samples cover empty text, an unclosed element, plain text, an extra root in front, text
    // after the root, and a document cut off after 200 characters. Several hold valid "IDs"
    // elements, so reading while parsing would let "new-" values through; the text has to be
    // checked to its end before the first write.
    for (const std::string& broken :
         {std::string(), std::string("<AdConfig><IDs AdmobBanner=\"x\"></AdConfig>"), std::string("not xml at all"),
          "<A/>" + ConfigDocument::complete("new-").xml(), ConfigDocument::complete("new-").xml() + "trailing text",
          ConfigDocument::complete("new-").xml().substr(0, 200)}) {
        EXPECT_FALSE(CorvaneAds::temp_parsingxml(broken)) << broken;
        EXPECT_EQ(AdIDs::AdmobBannerID, "old-AdmobBanner");
        EXPECT_NE(CorvaneAds::lastDocumentError.find("not well-formed XML"), std::string::npos);
    }
    EXPECT_FALSE(PlayerPrefs::hasKey("StartAppID"));

    // No "IDs" element at all: nothing changes, but the StartApp identifier is still stored.
    EXPECT_TRUE(CorvaneAds::temp_parsingxml("<AdConfig><Other AdmobBanner=\"x\"/></AdConfig>"));
    EXPECT_EQ(AdIDs::AdmobBannerID, "old-AdmobBanner");
    EXPECT_EQ(Corvaniclocal::xmltype, XML::Local);
    // The value comes from the field the first document filled, since this one has no identifier
    // of its own. Success, not the presence of an element, is what triggers the storing.
    EXPECT_EQ(PlayerPrefs::getString("StartAppID"), "old-StartApp");
}

// Each case is a complete document but for one fault of XML; none writes a field, advances the kind or reports.
TEST_F(IdsReaderTest, ADocumentThatIsNotWellFormedXmlWritesNothing) {
    ASSERT_TRUE(applyAs(XML::Local, ConfigDocument::complete("old-")));
    const std::size_t eventsBefore = AnalyticsRecorder::events().size();
    const std::string ids = ConfigDocument::complete("new-").element();
    // The document with `raw` written as it is among the attributes of its "IDs" element.
    const auto withAttributes = [&ids](const std::string& raw) {
        // substr(4) drops the leading "<IDs" and keeps the space after it, so the raw text slips
        // in ahead of the element's own attributes. Passing AdmobBanner="first" therefore yields
        // that attribute twice, while NativeTitle is not among the element's own and stays single.
        return "<AdConfig><IDs " + raw + ids.substr(4) + "</AdConfig>";
    };
    const std::string plain = "<AdConfig>" + ids + "</AdConfig>";
    struct Case {
        const char* fault;
        // Held as std::string and not as a C string because the NUL row has a zero byte inside it.
        // That row also passes its length, 17, since the literal would otherwise end after the
        // "a".
        std::string document;
    } cases[] = {
        {"duplicated attribute", withAttributes("AdmobBanner=\"first\"")},
        {"undefined entity", withAttributes("NativeTitle=\"a&nbsp;b\"")},
        {"bare ampersand", withAttributes("NativeTitle=\"a & b\"")},
        {"< in an attribute", withAttributes("NativeTitle=\"a<b\"")},
        {"control character", withAttributes("NativeTitle=\"a\x01b\"")},
        {"&#1;", withAttributes("NativeTitle=\"a&#1;b\"")},
        {"&#xD800;", withAttributes("NativeTitle=\"a&#xD800;b\"")},
        {"&#0;", withAttributes("NativeTitle=\"a&#0;b\"")},
        {"white space before the XML declaration", " <?xml version=\"1.0\"?>" + plain},
        {"undeclared namespace prefix", withAttributes("ad:NativeTitle=\"x\"")},
        {"undeclared element prefix", "<ad:AdConfig>" + ids + "</ad:AdConfig>"},
        {"entity declaration", "<!DOCTYPE AdConfig [<!ENTITY t \"x\">]>" + withAttributes("NativeTitle=\"&t;\"")},
        {"external document type", "<!DOCTYPE AdConfig SYSTEM \"file:///etc/hostname\">" + plain},
        {"attribute defaults", "<!DOCTYPE AdConfig [<!ATTLIST IDs NativeTitle CDATA \"x\">]>" + plain},
        {"raw NUL", withAttributes(std::string("NativeTitle=\"a\0b\"", 17))},
        {"two roots", plain + "<AdConfig/>"},
    };
    for (const Case& c : cases) {
        Corvaniclocal::xmltype = XML::Local;
        EXPECT_FALSE(CorvaneAds::temp_parsingxml(c.document)) << c.fault;
        // Two openings are accepted because some samples, such as the document type with an
        // external subset, are well-formed by the XML standard and are turned away for what they
        // ask for.
        EXPECT_TRUE(CorvaneAds::lastDocumentError.starts_with("not well-formed XML") ||
                    CorvaneAds::lastDocumentError.starts_with("refused XML"))
            << c.fault << ": " << CorvaneAds::lastDocumentError;
        EXPECT_EQ(AdIDs::AdmobBannerID, "old-AdmobBanner") << c.fault;
        // Many of the samples try to set the title, so the default still standing shows that not
        // even the attribute next to the fault got through.
        EXPECT_EQ(AdIDs::NativeTitle, "New Game Available") << c.fault;
        EXPECT_EQ(Corvaniclocal::xmltype, XML::Local) << c.fault;
    }
    EXPECT_EQ(AnalyticsRecorder::events().size(), eventsBefore);

    // What XML allows still reads: a declaration at the very start, a byte-order mark, a document type with
    // neither declarations nor an external subset, references to the predefined entities and to characters,
    // and a declared prefix on an attribute that is not read.
    for (const std::string& fine :
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + withAttributes("NativeTitle=\"a&amp;&#x42;&#67;&lt;\""),
          "\xEF\xBB\xBF<!DOCTYPE AdConfig>" + withAttributes("NativeTitle=\"a&amp;&#x42;&#67;&lt;\""),
          withAttributes("xmlns:ad=\"urn:ad\" ad:NativeTitle=\"no\" NativeTitle=\"a&amp;&#x42;&#67;&lt;\"")}) {
        // Each accepted document advances the kind to AGlobal, under which AdmobBannerID would not
        // be read, so it is set back to Local every time.
        Corvaniclocal::xmltype = XML::Local;
        ASSERT_TRUE(CorvaneAds::temp_parsingxml(fine)) << fine << ": " << CorvaneAds::lastDocumentError;
        // The references resolve one by one: "&amp;" to "&", "&#x42;" (hexadecimal 42) to "B",
        // "&#67;" (decimal 67) to "C" and "&lt;" to "<". The prefixed attribute with the value
        // "no" does not override the plain one.
        EXPECT_EQ(AdIDs::NativeTitle, "a&BC<");
        EXPECT_EQ(AdIDs::AdmobBannerID, "new-AdmobBanner");
    }
}

TEST_F(IdsReaderTest, OnlyDirectUnqualifiedIdsChildrenAreReadAndLaterOnesOverwrite) {
    const std::string first = ConfigDocument::complete("first-").element();
    const std::string second = ConfigDocument::complete("second-").set("AdmobInter", "inter-2").element();
    const std::string nested = "<Group>" + ConfigDocument::complete("nested-").element() + "</Group>";
    // Inserts a default namespace into an otherwise complete element. Its local name is still
    // "IDs", so telling it apart takes the namespace and not just the name.
    const std::string namespaced = "<IDs xmlns=\"urn:other\"" + ConfigDocument::complete("ns-").element().substr(4);
    ASSERT_TRUE(
        applyAs(XML::Local, "<Root>" + first + nested + second + namespaced + "<x:IDs xmlns:x=\"urn:x\"/></Root>"));
    // The namespaced element comes after the second one, so reading it would have left
    // "ns-AdmobBanner" here.
    EXPECT_EQ(AdIDs::AdmobBannerID, "second-AdmobBanner");
    EXPECT_EQ(AdIDs::AdmobInterID, "inter-2");
}

TEST_F(IdsReaderTest, PromotionAddressesAreFilteredByNameAndInstallOnAndroid) {
    PackageManager::setInstalledPackages({"app.B"});
    ConfigDocument d = ConfigDocument::complete().set("BackFillEnabled", "true");
    d.set("PackageC", "https://promo.example/noextension").set("PackageD", "no-slash.png");
    // Two attributes carry the same address on purpose. Both copies are expected in the list, so
    // duplicates are not merged.
    d.set("GICONUR", "https://gif.example/a.gif").set("GICONUR_C", "https://gif.example/a.gif");
    d.set("GICONUR_D", "https://gif.example/app.B.gif").set("FullInsterUR_J", "https://full.example/z.jpg");
    // Entries left from an earlier document must vanish, as the lists are rebuilt and not
    // extended.
    CorvaneAds::arlist = {"stale"};
    CorvaneAds::arlistgif = {"stale"};
    ASSERT_TRUE(applyAs(XML::AGlobal, d));
    EXPECT_EQ(CorvaneAds::arlistgif,
              (std::vector<std::string>{"https://gif.example/a.gif", "https://gif.example/a.gif"}));
    EXPECT_EQ(CorvaneAds::arlistfullinster, std::vector<std::string>{"https://full.example/z.jpg"});
    // Ten packages less the three named here leave seven.
    EXPECT_EQ(CorvaneAds::arlist.size(), 7u);  // not B (installed), C (no extension), D (no "/")
    EXPECT_EQ(CorvaneAds::arlist.front(), "https://promo.example/icons/app.A.png");
    EXPECT_EQ(CorvaneAds::arrpackages[0], "");  // Android leaves these unset
}

TEST(IdsReaderDesktop, OtherPlatformsTakeEveryPackageUnfilteredAndKeepTheIconList) {
    TestRuntime::Options options;
    // Needs its own runtime because the platform is chosen when the runtime is made, so the shared
    // fixture does not fit.
    options.platform = RuntimePlatform::Desktop;
    TestRuntime rt(options);
    PackageManager::setInstalledPackages({"app.B"});
    CorvaneAds::arlist = {"kept"};
    // Does by hand what applyAs does for an account document.
    Corvaniclocal::xmltype = XML::AGlobal;
    CorvaneAds::isadIDS_loadcounter = 2;
    ConfigDocument d = ConfigDocument::complete().set("BackFillEnabled", "true").set("PackageD", "no-slash.png");
    d.set("GICONUR_A", "https://gif.example/app.B.gif");
    ASSERT_TRUE(CorvaneAds::temp_parsingxml(d.xml()));
    // The icon list is neither rebuilt nor cleared on this platform; the addresses go to
    // arrpackages instead.
    EXPECT_EQ(CorvaneAds::arlist, std::vector<std::string>{"kept"});
    // Index 1 is PackageB and index 3 PackageD, counting from PackageA at 0. An installed package
    // and an address without "/" are both stored as given, where Android would have dropped them.
    EXPECT_EQ(CorvaneAds::arrpackages[1], "https://promo.example/icons/app.B.png");
    EXPECT_EQ(CorvaneAds::arrpackages[3], "no-slash.png");
    // The GIF list is filled here too, but without the install check: app.B is installed and its
    // address still gets in.
    EXPECT_EQ(CorvaneAds::arlistgif, std::vector<std::string>{"https://gif.example/app.B.gif"});
}
