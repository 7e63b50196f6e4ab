#include "ACAPinc.h"
#include "HostTest.hpp"

namespace {

class GSRootTest : public HostTesting::HostTest {};

TEST_F(GSRootTest, StringsKeepEmbeddedNuls) {
    GS::UniString text(u"ab\0cd", 5);
    EXPECT_EQ(text.GetLength(), 5u);
    EXPECT_EQ(text[2], u'\0');
    EXPECT_EQ(text.ToUStr()[5], u'\0');
    EXPECT_NE(text, GS::UniString(u"ab"));
    EXPECT_EQ((text + GS::UniString("é")).GetLength(), 6u);
    // The narrow form ends at the first NUL.
    EXPECT_STREQ(text.ToCStr().Get(), "ab");
}

TEST_F(GSRootTest, LeftHandlesAreListedAndDoubleReleasesRecorded) {
    GSHandle kept = BMAllocateHandle(16, ALLOCATE_CLEAR, 0);
    GSHandle released = BMAllocateHandle(8, ALLOCATE_CLEAR, 0);
    GSHandle copy = released;
    BMKillHandle(&released);
    EXPECT_EQ(released, nullptr);

    auto live = Host::LiveBlocks();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].block, kept);
    EXPECT_EQ(live[0].size, 16);
    EXPECT_TRUE(Host::IsLiveHandle(kept));
    EXPECT_FALSE(Host::IsLiveHandle(copy));

    BMKillHandle(&copy);
    ASSERT_EQ(Host::Misuses().size(), 1u);
    EXPECT_NE(Host::Misuses()[0].find("BMKillHandle"), std::string::npos);
    Host::Misuses().clear();

    BMKillHandle(&kept);
    EXPECT_TRUE(Host::LiveBlocks().empty());
}

TEST_F(GSRootTest, ReallocatedHandlesKeepTheirContentAndZeroTheRest) {
    GSHandle handle = BMAllocateHandle(2, ALLOCATE_CLEAR, 0);
    (*handle)[0] = 'x';
    (*handle)[1] = 'y';
    ASSERT_EQ(BMReallocHandle(handle, 6, 0, 0), handle);
    EXPECT_EQ(BMGetHandleSize(handle), 6);
    EXPECT_EQ(std::string(*handle, 6), std::string("xy\0\0\0\0", 6));
    BMKillHandle(&handle);
}

} // namespace
