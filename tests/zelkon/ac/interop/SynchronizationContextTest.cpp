/*
 * Writes model attributes to the simulated host through a SynchronizationContext and checks three
 * things together: the returned SyncResult, the attribute stored in the host, and what the context
 * remembers. A successful write puts the host's guid into the model object and records a proxy
 * with index and guid, which GetProxy looks up by object identity. A failed or refused write must
 * leave neither behind. GetAttributeIndex, in contrast, searches the host by name and needs no
 * earlier write.
 */
#include "zelkon/ac/interop/SynchronizationContext.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "tests/zelkon/ac/interop/InteropTestSupport.hpp"

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cctype>

namespace {

using namespace zelkon::ac;
using namespace zelkon::ac::interop;
using HostTesting::AttributeAt;
using HostTesting::AttributeNamed;
using InteropTesting::MessageOf;
using InteropTesting::Named;

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class SynchronizationContextTest : public InteropTesting::InCommandTest {
protected:
    // As a fixture member it is built before SetUp opens the command and destroyed after TearDown
    // has closed it.
    SynchronizationContext context;
};

TEST_F(SynchronizationContextTest, AnObjectWithoutResourceIsNeverReportedAsWritten) {
    auto placeholder = Named<FillAttribute>(u"Placeholder");
    EXPECT_EQ(context.Model2API(placeholder), SyncResult::None);

    // After a successful write, objects that are not written still report nothing.
    ASSERT_EQ(context.Model2API(Named<SolidFillAttribute>(u"Solid")), SyncResult::Created);
    // Repeated after a success to show that the result belongs to this call and is not left over
    // from the previous one.
    EXPECT_EQ(context.Model2API(placeholder), SyncResult::None);
    EXPECT_EQ(context.Model2API(Named<SolidLineAttribute>(u"Line")), SyncResult::None);
    EXPECT_EQ(context.Model2API<PlanObject>(Named<DashedLineAttribute>(u"Dashes")), SyncResult::None);
    EXPECT_EQ(HostTesting::AttributeNames(API_FilltypeID), (std::vector<std::u16string>{u"Solid"}));
    EXPECT_EQ(AttributeNamed(API_FilltypeID, u"Placeholder"), nullptr);
}

TEST_F(SynchronizationContextTest, WritingTwiceCreatesThenUpdatesTheSameAttribute) {
    auto fill = Named<SolidFillAttribute>(u"Concrete");
    fill->percent = 50;
    ASSERT_EQ(context.Model2API(fill), SyncResult::Created);
    // Held as a reference so that a later check can compare addresses, while the index is copied
    // to compare values.
    const PlanObjectProxy& proxy = context.GetProxy(fill);
    const Int16 index = proxy.index;
    const Host::AttributeEntry* stored = AttributeNamed(API_FilltypeID, u"Concrete");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(index, stored->Index());
    EXPECT_EQ(proxy.guid, stored->record.header.guid);
    EXPECT_EQ(fill->guid, ModelGuid(stored->record.header.guid));

    fill->percent = 75;
    EXPECT_EQ(context.Model2API(fill), SyncResult::Updated);
    EXPECT_EQ(context.GetProxy(fill).index, index);
    EXPECT_EQ(&context.GetProxy(fill), &proxy); // the entry stays, its value follows the write
    EXPECT_EQ(HostTesting::AttributeNames(API_FilltypeID), (std::vector<std::u16string>{u"Concrete"}));
    EXPECT_EQ(AttributeNamed(API_FilltypeID, u"Concrete")->record.filltype.percentage, 75);
    // The second write also tries to create first; only when the host rejects the existing name
    // does it modify, which gives two create calls and one modify.
    EXPECT_EQ(CallSequence({"ACAPI_Attribute_CreateExt", "ACAPI_Attribute_ModifyExt"}),
              (std::vector<std::string>{"ACAPI_Attribute_CreateExt 4 Concrete",
                                        "ACAPI_Attribute_CreateExt 4 Concrete",
                                        "ACAPI_Attribute_ModifyExt 4 Concrete"}));
}

TEST_F(SynchronizationContextTest, AnAttributeOfThatNameInTheProjectIsOverwritten) {
    // Put in first so that the index sought is not simply that of the first fill.
    HostTesting::AddFill(u"Other");
    const API_AttributeIndex existing = HostTesting::AddFill(u"Existing", APIFill_Vector);
    const API_Guid guid = AttributeAt(API_FilltypeID, existing)->record.header.guid;
    auto fill = Named<ImageFillAttribute>(u"Existing");
    fill->textureName = u"wood.png";

    // Although passed as a plain FillAttribute, the object is written as the image fill it is. The
    // vector fill turns into an image fill in place and keeps its index and guid, so references to
    // it in the project stay valid.
    EXPECT_EQ(context.Model2API<FillAttribute>(fill), SyncResult::Updated);
    EXPECT_EQ(GetAttributeIndex<FillAttribute>(fill), existing);
    EXPECT_EQ(context.GetProxy(fill).index, existing);
    const Host::AttributeEntry* stored = AttributeAt(API_FilltypeID, existing);
    EXPECT_EQ(stored->record.filltype.subType, APIFill_Image);
    EXPECT_EQ(stored->record.header.guid, guid);
    EXPECT_EQ(fill->guid, ModelGuid(guid));
}

TEST_F(SynchronizationContextTest, ARejectedWriteFailsAndRecordsNothing) {
    auto first = Named<SolidFillAttribute>(u"First");
    auto second = Named<SolidFillAttribute>(u"Second");
    auto third = Named<SolidFillAttribute>(u"First"); // exists by then: the modify is rejected
    // This fault is limited to the fill named Second, so the first create still succeeds. The
    // third fill repeats the name First, which sends it to the modify call, and there the other
    // fault rejects it.
    Host::InjectFault("ACAPI_Attribute_CreateExt", "4 Second", APIERR_GENERAL);
    Host::InjectFault("ACAPI_Attribute_ModifyExt", "", APIERR_GENERAL);

    EXPECT_EQ(context.Model2API(first), SyncResult::Created);
    EXPECT_EQ(context.Model2API(second), SyncResult::Failed);
    EXPECT_EQ(context.Model2API(third), SyncResult::Failed);
    for (const auto& failed : {second, third}) {
        // The guid is set only on success, so a nil guid marks an object that has not been
        // written.
        EXPECT_TRUE(failed->guid.is_nil());
        EXPECT_EQ(MessageOf([&] { context.GetProxy(failed); }),
                  "SynchronizationContext.GetProxy(): SolidFillAttribute not imported yet :(");
    }
    EXPECT_EQ(context.GetProxy(first).index, 1);
    EXPECT_EQ(HostTesting::AttributeNames(API_FilltypeID), (std::vector<std::u16string>{u"First"}));
}

TEST_F(SynchronizationContextTest, ARefusedCreateThrowsWithoutTryingToModify) {
    auto fill = Named<VectorFillAttribute>(u"Hatch");
    fill->lines.resize(2);
    // Inside a menu command, but the host takes changes only in an undoable one.
    Host::SetChangePolicy(Host::ChangePolicy::OnlyUndoable);
    try {
        context.Model2API(fill);
        FAIL() << "no exception";
    } catch (const SyncException& e) {
        EXPECT_EQ(static_cast<UInt32>(e.GetCode()), 0x81060388u);
        EXPECT_STREQ(e.what(), "I'm afraid, you forgot to open an undoable session, Vesk!");
    }
    // A refusal must not be mistaken for a name that already exists, which is the case that leads
    // to a modify.
    EXPECT_TRUE(CallsOf("ACAPI_Attribute_ModifyExt").empty());
    EXPECT_TRUE(HostTesting::AttributeNames(API_FilltypeID).empty());
    EXPECT_TRUE(fill->guid.is_nil());
    EXPECT_THROW(context.GetProxy(fill), zelkon::ZelkonException);

    // The same object and context succeed once an undoable command is open, and the result is
    // Created, so the refused attempt left nothing behind.
    Host::CommandScope undoable(true);
    EXPECT_EQ(context.Model2API(fill), SyncResult::Created);
}

TEST_F(SynchronizationContextTest, GetProxyOfNothingAndOfWhatWasNeverWritten) {
    EXPECT_EQ(MessageOf([&] { context.GetProxy(std::shared_ptr<FillAttribute>()); }),
              "SynchronizationContext.GetProxy(): obj is null!");
    EXPECT_EQ(MessageOf([&] { context.GetProxy(Named<SolidFillAttribute>(u"Never")); }),
              "SynchronizationContext.GetProxy(): SolidFillAttribute not imported yet :(");
    // Identity, not content: an equal object that was not written has no proxy.
    auto written = Named<SolidFillAttribute>(u"Twin");
    context.Model2API(written);
    // Copied after the write, so the content matches; the lookup still fails because it goes by
    // the object itself.
    auto twin = std::make_shared<SolidFillAttribute>(*written);
    EXPECT_THROW(context.GetProxy(twin), zelkon::ZelkonException);
}

TEST_F(SynchronizationContextTest, HostIdentifierBytesBecomeTheModelIdentifier) {
    API_Guid host;
    unsigned char bytes[16];
    // Gives 0x0F, 0x1E, 0x2D and so on up to 0xF0: sixteen different values, so any misplaced byte
    // shows.
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<unsigned char>(0x10 * i + 0x0F - i);
    std::memcpy(&host, bytes, sizeof bytes);

    const PlanObjectGuid model = ModelGuid(host);
    // The host stores the first field of four bytes and the next two of two bytes in little-endian
    // order, while the model keeps all bytes in the order of the printed text. The first four
    // bytes 0F 1E 2D 3C therefore become 3C 2D 1E 0F, and the last eight stay in place.
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(model.data[i], bytes[order[i]]) << "byte " << i;
    // Boost prints lower-case digits, so the host's text is lowered before both are compared.
    EXPECT_EQ(boost::uuids::to_string(model), Lower(APIGuidToString(host).ToCStr().Get()));

    auto fill = Named<SolidFillAttribute>(u"Identified");
    context.Model2API(fill);
    EXPECT_EQ(boost::uuids::to_string(fill->guid),
              Lower(APIGuidToString(AttributeNamed(API_FilltypeID, u"Identified")->record.header.guid)
                        .ToCStr()
                        .Get()));
}

TEST_F(SynchronizationContextTest, WrittenObjectsLiveAsLongAsTheContext) {
    std::weak_ptr<SolidFillAttribute> watched;
    {
        SynchronizationContext local;
        auto fill = Named<SolidFillAttribute>(u"Kept");
        watched = fill;
        local.Model2API(fill);
        // Drops the test's only owning pointer, so from here on the context alone keeps the object
        // alive. As long as it lives, no new object can take its address and be confused with it.
        fill.reset();
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
}

TEST_F(SynchronizationContextTest, AttributeIndexByNameAndKind) {
    // Makes the index of B differ from that of the first fill, so a search that ignores the name
    // would be noticed.
    HostTesting::AddFill(u"A");
    const API_AttributeIndex b = HostTesting::AddFill(u"B");
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"B");
    EXPECT_EQ(GetAttributeIndex(Named<FillAttribute>(u"B")), b);
    EXPECT_EQ(GetAttributeIndex(Named<SurfaceMaterialAttribute>(u"B")), surface);
    // The declared kind decides the type, not the object's own.
    std::shared_ptr<FillAttribute> symbol = Named<SymbolFillAttribute>(u"B");
    // The pointer is declared as FillAttribute, so fills are searched and the index of the fill B
    // comes back, although the object is a symbol fill.
    EXPECT_EQ(GetAttributeIndex(symbol), b);
    // A different letter case, an unknown name and an empty name all give -1, for fills and
    // composites alike.
    for (const std::u16string& name : {std::u16string(u"b"), std::u16string(u"C"), std::u16string()}) {
        SCOPED_TRACE(zelkon::S(name));
        EXPECT_EQ(GetAttributeIndex(Named<FillAttribute>(name)), -1);
        EXPECT_EQ(GetAttributeIndex(Named<CompositeAttribute>(name)), -1);
    }
}

} // namespace
