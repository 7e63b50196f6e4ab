// The toolkit's test dialog (resource 32700, one item of each kind, tab page 32701 on its tab
// control) with value types and display rules of its own.
#pragma once

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/EntityBinding.hpp"
#include "zelkon/ac/dgx/Icons.hpp"
#include "zelkon/ac/dgx/ListBoxes.hpp"
#include "zelkon/ac/dgx/Panels.hpp"
#include "zelkon/ac/dgx/PopUps.hpp"
#include "zelkon/ac/dgx/UserItems.hpp"

#include "host/src/dialogs/World.hpp"
#include "host/testing/DialogTest.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ToolkitTesting {

using namespace zelkon::ac::dgx;

// Text "Light" for light; dark shows only resource icon 32508; none shows nothing; refused is
// refused by its rule.
enum class Shade : short { none = 0, light = 1, dark = 2, refused = 3 };

// A row of the list: a system icon in column 1 (0 for none), name and note in columns 2 and 3; in
// a pop-up its name and its picture.
struct Swatch {
    std::u16string name;
    std::u16string note;
    short icon = 0;
    std::string picture;
    bool refused = false;
};
using SwatchPtr = std::shared_ptr<Swatch>;

inline SwatchPtr MakeSwatch(std::u16string name, std::u16string note = u"", short icon = 0,
                            std::string picture = "") {
    auto swatch = std::make_shared<Swatch>();
    swatch->name = std::move(name);
    swatch->note = std::move(note);
    swatch->icon = icon;
    swatch->picture = std::move(picture);
    return swatch;
}

} // namespace ToolkitTesting

namespace zelkon {
namespace ac {
namespace dgx {

template <> class EntityBinding<ToolkitTesting::Shade> {
public:
    std::u16string GetText(const ToolkitTesting::Shade& shade, ApplicationContentCache&) const {
        return shade == ToolkitTesting::Shade::light ? u"Light" : u"";
    }
    std::shared_ptr<IIconOwner> GetIcon(const ToolkitTesting::Shade& shade, const std::optional<glm::dvec2>&,
                                        ApplicationContentCache&) const {
        if (shade == ToolkitTesting::Shade::refused)
            throw ZelkonException("Unknown shade!");
        if (shade == ToolkitTesting::Shade::dark)
            return std::make_shared<ResourceIcon>(32508);
        return nullptr;
    }
};

template <> class EntityBinding<ToolkitTesting::SwatchPtr> {
public:
    std::u16string GetText(const ToolkitTesting::SwatchPtr& swatch, ApplicationContentCache&) const {
        return swatch->name;
    }
    std::shared_ptr<IIconOwner> GetIcon(const ToolkitTesting::SwatchPtr& swatch,
                                        const std::optional<glm::dvec2>& size,
                                        ApplicationContentCache& cache) const {
        if (swatch->picture.empty())
            return nullptr;
        return cache.Find<ContentIcon, glm::dvec2>(swatch->picture, size);
    }
};

template <> class CompositeEntityBinding<ToolkitTesting::SwatchPtr, 3> {
public:
    std::vector<std::u16string>& GetComponentTexts(const ToolkitTesting::SwatchPtr& swatch) const {
        static std::vector<std::u16string> texts;
        texts = {u"", swatch->name, swatch->note};
        return texts;
    }
    std::vector<std::shared_ptr<IIconOwner>>& GetComponentIcons(const ToolkitTesting::SwatchPtr& swatch,
                                                                const std::optional<glm::dvec2>&,
                                                                ApplicationContentCache&) const {
        static std::vector<std::shared_ptr<IIconOwner>> icons(3);
        icons[0] = swatch->icon != 0 ? std::make_shared<SystemIcon>(swatch->icon) : nullptr;
        if (swatch->refused)
            throw ZelkonException("Unknown swatch!");
        return icons;
    }
};

} // namespace dgx
} // namespace ac
} // namespace zelkon

namespace ToolkitTesting {

constexpr short DialogId = 32700;
constexpr short PageId = 32701;

// Item numbers of dialog 32700.
enum : short {
    OkButton = 1,
    CancelButton = 2,
    PlainButton = 3,
    Label = 4,
    Group = 5,
    Line = 6,
    Picture = 7,
    NameEdit = 8,
    RealValueEdit = 9,
    CountEdit = 10,
    Check = 11,
    RadioA = 12,
    RadioB = 13,
    ShadePopUp = 14,
    SwatchList = 15,
    Scroll = 16,
    Tabs = 17,
    Canvas = 18,
    PenPicker = 19,
    MaterialPicker = 20,
    PenColourPicker = 21,
    HiddenLabel = 22,
    SwatchPopUp = 23,
};

// A user item that keeps every default.
class PlainUserItem : public UserItemX<PlainUserItem> {
public:
    using UserItemX::UserItemX;
};

class ToolkitDialog : public DialogX<DG::ModalDialog> {
public:
    explicit ToolkitDialog(zelkon::ApplicationContentCache& cache)
        : DialogX(DialogId, cache), ok(GetItem(), OkButton, cache), cancel(GetItem(), CancelButton, cache),
          plain(GetItem(), PlainButton, cache), label(GetItem(), Label, cache),
          group(GetItem(), Group, cache), line(GetItem(), Line, cache), picture(GetItem(), Picture, cache),
          name(GetItem(), NameEdit, cache), realValue(GetItem(), RealValueEdit, cache),
          count(GetItem(), CountEdit, cache), check(GetItem(), Check, cache),
          radioA(GetItem(), RadioA, cache), radioB(GetItem(), RadioB, cache),
          shades(GetItem(), ShadePopUp, cache), list(GetItem(), SwatchList, cache),
          scroll(GetItem(), Scroll, cache), tabs(GetItem(), Tabs, cache), canvas(GetItem(), Canvas, cache),
          pen(GetItem(), PenPicker, cache), material(GetItem(), MaterialPicker, cache),
          penColour(GetItem(), PenColourPicker, cache), hidden(GetItem(), HiddenLabel, cache),
          swatches(GetItem(), SwatchPopUp, cache) {
        InitializeComponents();
    }

    // Columns 1 to 3 of the list: 0-20, 20-120, 120-200.
    void InitializeComponents() override {
        ++initializations;
        list->SetTabFieldProperties(1, 0, 20, DG::ListBox::Left, DG::ListBox::NoTruncate);
        list->SetTabFieldProperties(2, 20, 120, DG::ListBox::Left, DG::ListBox::NoTruncate);
        list->SetTabFieldProperties(3, 120, 200, DG::ListBox::Left, DG::ListBox::NoTruncate);
        list->EnableMouseMoveEvent();
    }

    using DialogX::Init;

    ButtonX ok, cancel, plain;
    LeftTextX label;
    GroupBoxX group;
    SeparatorX line;
    IconItemX picture;
    TextEditX name;
    RealEditX realValue;
    PosIntEditX count;
    CheckBoxX check;
    PushRadioX radioA, radioB;
    PopUpX<Shade> shades;
    SingleSelListBoxX<SwatchPtr, 3> list;
    ScrollBarControlX scroll;
    NormalTabX tabs;
    PlainUserItem canvas;
    UserControl257X pen, material;
    UserControl261X penColour;
    LeftTextX hidden;
    PopUpX<SwatchPtr> swatches;
    int initializations = 0;
};

// The fixture: a content cache on the test's folder, the World, and what handlers report.
class ToolkitTest : public HostTesting::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UseResources(HostTesting::SourceDir() / "tests/zelkon/ac/dgx/data/Toolkit.rsrc.xml");
    }
    Host::Dialogs::World& World() { return Host::Dialogs::CurrentWorld(); }
    zelkon::ApplicationContentCache& Cache() {
        if (!cache_)
            cache_ = std::make_unique<zelkon::ApplicationContentCache>(TempDir().string());
        return *cache_;
    }
    // Handlers write what they got here, in the World's journal too, so that the order against
    // the host's default methods shows.
    void Note(const std::string& line) {
        notes.push_back(line);
        World().Journal("handler " + line);
    }
    // The journal lines that start with one of the prefixes, in order.
    std::vector<std::string> JournalOf(const std::vector<std::string>& prefixes) {
        std::vector<std::string> lines;
        for (const std::string& line : World().journal)
            for (const std::string& prefix : prefixes)
                if (line.compare(0, prefix.size(), prefix) == 0) {
                    lines.push_back(line);
                    break;
                }
        return lines;
    }

    std::vector<std::string> notes;

private:
    std::unique_ptr<zelkon::ApplicationContentCache> cache_;
};

} // namespace ToolkitTesting
