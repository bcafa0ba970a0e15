// One row of the creation table: what a creation command makes, from which parents, under which
// undo label and name. The rows are data (CreationRows.cpp); Konstruktion::Create carries any of
// them out the same way.
#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

#include "document/CreationCommand.h"
#include "objects/KindTable.h"
#include "objects/KynObject.h"

// Makes the object and defines it from parents that fit the row; null when they do not.
using ObjectBuilder = std::unique_ptr<KynObject> (*)(const KynObjectList& parents);

namespace creation_detail {

template <typename Setter> struct SetterOf;

template <typename C, typename... Parent> struct SetterOf<void (C::*)(Parent*...)> {
    using Class = C;
    template <typename Made, auto Setter, std::size_t... I>
    static std::unique_ptr<KynObject> Build(const KynObjectList& parents,
                                            std::index_sequence<I...>) {
        if (parents.size() != sizeof...(Parent))
            return nullptr;
        const std::tuple<Parent*...> typed{dynamic_cast<Parent*>(parents[I])...};
        if (((std::get<I>(typed) == nullptr) || ...))
            return nullptr;
        auto object = std::make_unique<Made>();
        (object.get()->*Setter)(std::get<I>(typed)...);
        return object;
    }
    static constexpr std::size_t Arity = sizeof...(Parent);
};

} // namespace creation_detail

// The builder of a row: the setter's class, or the class derived from it that is named, made by
// its default constructor, each parent cast to the class the setter takes at its place.
template <auto Setter, typename Made = typename creation_detail::SetterOf<decltype(Setter)>::Class>
std::unique_ptr<KynObject> BuildWith(const KynObjectList& parents) {
    using Traits = creation_detail::SetterOf<decltype(Setter)>;
    return Traits::template Build<Made, Setter>(parents, std::make_index_sequence<Traits::Arity>{});
}

struct CreationRow {
    // How the new object is named: by the name text; as the image of its first parent; by the
    // name text followed by the first parent's name; by the name text followed by "_" and the
    // name of each parent; by the name text as a format filled with the parents' names.
    enum class Naming {
        ByText,
        ImageOfFirstParent,
        TextThenFirstParent,
        TextJoinedWithParents,
        FormatOfParents
    };
    // Exactly the listed parents, or the listed ones followed by any further elements, which
    // are ignored.
    enum class Count { Exact, Leading };
    // The kind of a row whose class has no kind table for its parents.
    static constexpr int OwnParents = -1;

    CreationCommand command;
    // The German undo label, translated when used; a second label for when the second parent
    // is flat (a plane, triangle, parallelogram or circle), else null.
    const char* label;
    const char* flatSecondParentLabel;
    Naming naming;
    const char* nameText;
    // The type number and construction kind (for a term its term kind) of the object made; the
    // parent classes are that kind's in its class's kind table. A row of OwnParents lists them
    // itself.
    int type;
    int kind;
    KindParents parents;
    Count count;
    // The two parents may come in either order; they are put into the row's order.
    bool eitherOrder;
    ObjectBuilder build;
    // The construction needs as many objects as places: one object at two places is refused.
    bool distinctParents = false;
};

const CreationRow& CreationRowOf(CreationCommand command);
