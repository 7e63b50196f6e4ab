#include "ACAPinc.h"
#include "host/testing/HostTest.hpp"

#include <cstring>
#include <new>
#include <type_traits>

namespace {

// Host records are plain: a record that is not zeroed holds what its memory held, so the
// caller's own zeroing is what a test sees.
template <typename T> class RecordsTest : public HostTesting::HostTest {};

using Records = ::testing::Types<API_Guid, API_Attr_Head, API_Attribute, API_AttributeDefExt, API_Element,
                                 API_ElementMemo, API_AddParType, API_LibPart, API_Neig, API_SelectionInfo,
                                 API_ToolBoxItem>;
TYPED_TEST_SUITE(RecordsTest, Records);

TYPED_TEST(RecordsTest, DefaultInitialisationLeavesTheBytesAndBracesZeroThem) {
    static_assert(std::is_trivially_default_constructible_v<TypeParam>);
    alignas(TypeParam) unsigned char storage[sizeof(TypeParam)];
    std::memset(storage, 0xA7, sizeof storage);
    auto* record = new (storage) TypeParam;
    for (size_t i = 0; i < sizeof storage; ++i)
        ASSERT_EQ(storage[i], 0xA7) << "byte " << i;
    record->~TypeParam();

    new (storage) TypeParam{};
    const unsigned char zeros[sizeof(TypeParam)] = {};
    EXPECT_EQ(std::memcmp(storage, zeros, sizeof storage), 0);
}

} // namespace
