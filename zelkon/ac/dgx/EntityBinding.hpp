// The display rules of entity-bound controls: which text, icon, pictures and description an
// entity of type T shows. Controls never format an entity themselves; they make a binding for
// the entity's type and ask it. The catalogue's types specialise both templates where their
// dialogs are built (src/dialogs/DisplayRules.hpp); a control of a type without rules does not
// compile.
#pragma once

namespace zelkon {
namespace ac {
namespace dgx {

// One text, icon, picture or description per entity. The further parameters are free for
// selecting a specialisation and are void.
template <typename T, typename = void, typename = void, typename = void, typename = void, typename = void>
class EntityBinding;

// The N column texts and icons of a multi-column list-box row. Each call overwrites and returns
// the same vectors, so a caller copies what it needs before the next call.
template <typename T, short N, typename = void, typename = void, typename = void, typename = void,
          typename = void>
class CompositeEntityBinding;

} // namespace dgx
} // namespace ac
} // namespace zelkon
