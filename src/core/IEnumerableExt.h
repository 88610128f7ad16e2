#pragma once

#include "core/Sequence.h"
#include "core/TextOf.h"

#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace ember::ActionExt {

/// A function that runs the action with its arguments and gives an empty tuple.
template <class F>
auto ToFunc(F action) {
    return [action = std::move(action)](auto&&... args) mutable {
        std::invoke(action, std::forward<decltype(args)>(args)...);
        return std::tuple<>();
    };
}

}  // namespace ember::ActionExt

/// Operations on ranges. A lazy one refers to a named list, which must outlive it, and owns a temporary one.
/// Where a list may be null, it is given as a pointer or an optional.
namespace ember::IEnumerableExt {
namespace detail {

/// A view of the list, or nothing for a null one.
template <class List>
auto ViewOf(List&& list) {
    if constexpr (std::ranges::range<List>)
        return std::optional(std::views::all(std::forward<List>(list)));
    else
        return list ? ViewOf(*std::forward<List>(list)) : std::nullopt;
}

template <class List>
using ItemOf = std::ranges::range_value_t<typename decltype(ViewOf(std::declval<List>()))::value_type>;

/// What is not null, as it is passed on: an optional gives its value.
template <class T>
T Present(T value) {
    return value;
}
template <class T>
T Present(std::optional<T> value) {
    return std::move(*value);
}

template <class T>
using PresentOf = decltype(Present(std::declval<T>()));

template <class Result, class View, class F>
Sequence<Result> MapView(std::optional<View> list, F func) {
    if (!list)
        co_return;
    for (auto&& item : *list) {
        auto result = std::invoke(func, item);
        if (!IsNull(result))
            co_yield Present(std::move(result));
    }
}

template <class Result, class View, class F>
Sequence<Result> BindView(std::optional<View> list, F func) {
    if (!list)
        throw std::invalid_argument("Bind null == list");
    if constexpr (requires { func.target_type(); } || std::is_pointer_v<F>) {
        if (!func)
            throw std::invalid_argument("func null == list");
    }
    for (auto&& item : *list) {
        if (IsNull(item))
            continue;
        for (Result& element : MapView<Result>(ViewOf(std::invoke(func, item)), std::identity()))
            co_yield std::move(element);
    }
}

template <class List, class F, class Better>
auto Best(List&& list, F& getValue, float bestValue, Better better) {
    std::optional<std::ranges::range_value_t<List>> best;
    for (auto&& item : list) {
        if (const float value = std::invoke(getValue, item); better(value, bestValue)) {
            best.emplace(item);
            bestValue = value;
        }
    }
    return best;
}

}  // namespace detail

/// Lazy.
template <class List, class F>
auto AllWhere(List&& list, F predict) {
    return std::views::filter(std::forward<List>(list), std::move(predict));
}

template <std::ranges::range List>
auto AsArray(List&& list) {
    std::vector<std::ranges::range_value_t<List>> items;
    for (auto&& item : list)
        items.push_back(item);
    return items;
}

/// A null list gives an empty one.
template <class List>
std::vector<detail::ItemOf<List>> AsList(List&& list) {
    if (auto view = detail::ViewOf(std::forward<List>(list)))
        return AsArray(*view);
    return {};
}

template <class T>
auto AsEnumerable(T value) {
    return std::views::single(std::move(value));
}

/// Lazy: the results that are not null. A null list gives none.
template <class List, class F>
auto Map(List&& list, F func) {
    using Result = detail::PresentOf<std::invoke_result_t<F&, detail::ItemOf<List>&>>;
    return detail::MapView<Result>(detail::ViewOf(std::forward<List>(list)), std::move(func));
}

/// Lazy: the lists that func gives, one after another, with nulls left out at every level.
/// Walking it throws std::invalid_argument when list or func is null.
template <class List, class F>
auto Bind(List&& list, F func) {
    using Result = detail::PresentOf<detail::ItemOf<std::invoke_result_t<F&, detail::ItemOf<List>&>>>;
    return detail::BindView<Result>(detail::ViewOf(std::forward<List>(list)), std::move(func));
}

template <class List, class F>
std::vector<std::tuple<>> ForEach(List&& list, F action) {
    return AsList(Map(std::forward<List>(list), ActionExt::ToFunc(std::move(action))));
}

/// The first item with the greatest value; none when no value is above the lowest float.
template <class List, class F>
auto GetMax(List&& list, F getValue) {
    return detail::Best(list, getValue, std::numeric_limits<float>::lowest(), std::greater());
}

template <class List, class F>
auto GetMin(List&& list, F getValue) {
    return detail::Best(list, getValue, std::numeric_limits<float>::max(), std::less());
}

/// -1 when no item matches.
template <class List, class F>
int IndexOf(List&& list, F equalFunc) {
    int index = 0;
    for (auto&& item : list) {
        if (std::invoke(equalFunc, item))
            return index;
        ++index;
    }
    return -1;
}

}  // namespace ember::IEnumerableExt
