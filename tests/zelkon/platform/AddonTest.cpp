#include "zelkon/platform/Addon.hpp"

#include "zelkon/ac/interop/GSException.hpp"

#include "host/testing/HostTest.hpp"

namespace {

using namespace zelkon::platform;

class Addon : public HostTesting::HostTest {};

TEST_F(Addon, StringsOfTheResourceFileInUtf8AndUtf16) {
    const auto resources = WriteFile("Corvane.rsrc.xml", R"(<resources>
  <strings id="23000"><string index="2">Rétegvastagság és hővezetési tényező</string></strings>
  <strings id="17770"><string index="23">Üres sablon</string></strings>
</resources>)");
    Host::SetSetting("resource-file", resources.string());
    // The expected bytes are spelled out, so the check does not depend on this source file's
    // encoding.
    EXPECT_EQ(GetLocalizedString(23000, 2),
              "R\xC3\xA9tegvastags\xC3\xA1g \xC3\xA9s h\xC5\x91vezet\xC3\xA9si t\xC3\xA9nyez\xC5\x91");
    EXPECT_EQ(GetLocalizedUString(17770, 23), u"\u00DCres sablon");
    // An index absent from an existing list gives an empty string in both encodings, not an error.
    EXPECT_EQ(GetLocalizedString(23000, 1), "");
    EXPECT_EQ(GetLocalizedUString(17770, 24), u"");
}

TEST_F(Addon, ApplicationRootPathIsTheAddOnsFolderInUtf8) {
    const auto bundle = WriteFile("Bővítmények/Corvane/corvane-ac24.so", "");
    Host::SetSetting("own-location", bundle.string());
    EXPECT_EQ(ApplicationRootPath(), (TempDir() / "Bővítmények/Corvane").string());

    Host::SetSetting("own-location", "");
    EXPECT_THROW(ApplicationRootPath(), zelkon::ac::interop::GSException);
}

} // namespace
