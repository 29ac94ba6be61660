#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

// Random picks from vectors, arrays and spans.

namespace varnock::Extensions_Array {

/// The generator of the single picks.
inline RandomGenerator& Ran() {
    static RandomGenerator ran;
    return ran;
}

/// An empty list is logged as an error and gives the empty value.
template <class List>
std::ranges::range_value_t<List> GetRandomItemInList(const List& list) {
    if (!std::empty(list)) return list[Ran().Range(0, static_cast<int>(std::size(list)))];
    Log::Error("get random from list error !!");
    return {};
}

template <class List>
auto GetRandomItemInArray(const List& array) {
    return GetRandomItemInList(array);
}

template <class List>
std::ranges::range_value_t<List> FirstOrDefault(const List& array) {
    if (std::empty(array)) return {};
    return array[0];
}

/// Independent draws, so an element may come twice.
template <class T>
std::vector<T> GetRandomObjects(const std::vector<T>& array, int count) {
    std::vector<T> picks;
    for (int i = 0; i < count && !array.empty(); ++i) {
        picks.push_back(array[Random::Range(0, static_cast<int>(array.size()))]);
    }
    return picks;
}

/// One draw from each of `count` equal blocks.
template <class T>
std::vector<T> GetRandomObjectsOnly(const std::vector<T>& array, int count) {
    std::vector<T> picks;
    for (int i = 0; i < count && !array.empty(); ++i) {
        const int step = static_cast<int>(array.size()) / count;
        picks.push_back(array[Random::Range(i * step, (i + 1) * step)]);
    }
    return picks;
}

}  // namespace varnock::Extensions_Array

namespace varnock::Extensions_List {

/// Swaps each element with any element, by a generator of its own.
template <class T>
void Shuffle(std::vector<T>& list) {
    RandomGenerator random;
    for (T& element : list) std::swap(element, list[random.Range(0, static_cast<int>(list.size()))]);
}

}  // namespace varnock::Extensions_List

namespace varnock::IListExtensions {

/// An even shuffle by the shared generator.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace varnock::IListExtensions

namespace varnock::RandomExtensions {

/// An even shuffle by the given generator.
template <class T>
void Shuffle(RandomGenerator& random, std::vector<T>& array) {
    for (int n = static_cast<int>(array.size()); n > 1; --n)
        std::swap(array[n - 1], array[random.Range(0, n)]);
}

}  // namespace varnock::RandomExtensions
