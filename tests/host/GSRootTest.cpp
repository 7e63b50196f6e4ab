#include "ACAPinc.h"
#include "host/testing/HostTest.hpp"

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
    TakeOneMisuse("BMKillHandle");

    BMKillHandle(&kept);
    EXPECT_TRUE(Host::LiveBlocks().empty());
}

TEST_F(GSRootTest, ReallocatedHandlesKeepTheirContentAndClearTheRestOnlyWhenAsked) {
    for (GSFlags flags : {GSFlags(0), ALLOCATE_CLEAR}) {
        SCOPED_TRACE(flags);
        const char rest = flags == ALLOCATE_CLEAR ? '\0' : static_cast<char>(Host::UnclearedByte);
        GSHandle handle = BMAllocateHandle(2, ALLOCATE_CLEAR, 0);
        (*handle)[0] = 'x';
        (*handle)[1] = 'y';
        ASSERT_EQ(BMReallocHandle(handle, 6, flags, 0), handle);
        EXPECT_EQ(BMGetHandleSize(handle), 6);
        EXPECT_EQ(std::string(*handle, 6), std::string("xy") + std::string(4, rest));
        BMKillHandle(&handle);
    }
}

// Only the clearing flag (2) gives zeros; any other flag gives the pattern, so a field that
// nobody set is not a zero by luck.
TEST_F(GSRootTest, OnlyTheClearingFlagZeroFills) {
    EXPECT_EQ(ALLOCATE_CLEAR, 2);
    for (GSFlags flags : {GSFlags(0), GSFlags(1), GSFlags(2), GSFlags(3)}) {
        SCOPED_TRACE(flags);
        const std::string expected(8, (flags & 2) != 0 ? '\0' : static_cast<char>(Host::UnclearedByte));
        GSHandle handle = BMAllocateHandle(8, flags, 0);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(std::string(*handle, 8), expected);
        BMKillHandle(&handle);
        GSPtr ptr = BMAllocatePtr(8, flags, 0);
        ASSERT_NE(ptr, nullptr);
        EXPECT_EQ(std::string(ptr, 8), expected);
        BMKillPtr(&ptr);
    }
}

// Running out of memory, injected by name: the allocation answers nullptr and nothing is held;
// a failed resize keeps the block as it was.
TEST_F(GSRootTest, AllocationsCanBeMadeToFail) {
    Host::InjectFault("BMAllocateHandle", "", APIERR_MEMFULL);
    EXPECT_EQ(BMAllocateHandle(8, ALLOCATE_CLEAR, 0), nullptr);
    Host::InjectFault("BMAllocatePtr", "", APIERR_MEMFULL);
    EXPECT_EQ(BMAllocatePtr(8, ALLOCATE_CLEAR, 0), nullptr);
    EXPECT_TRUE(Host::LiveBlocks().empty());

    GSHandle handle = BMAllocateHandle(2, ALLOCATE_CLEAR, 0);
    ASSERT_NE(handle, nullptr);
    (*handle)[0] = 'x';
    Host::InjectFault("BMReallocHandle", "", APIERR_MEMFULL);
    EXPECT_EQ(BMReallocHandle(handle, 6, 0, 0), nullptr);
    EXPECT_EQ(BMGetHandleSize(handle), 2);
    EXPECT_EQ((*handle)[0], 'x');
    BMKillHandle(&handle);
}

} // namespace
