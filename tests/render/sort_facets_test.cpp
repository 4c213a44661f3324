// The depth sort: its order on equal keys, the range it touches, the reference
// order on random keys and a stack that stays small on lopsided keys.

#include "render/facets.h"
#include "render/sort_facets.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Facets keyed by keys, tagged by their starting index in Vertex[0].x.
std::vector<TFacet> TaggedFacets(const std::vector<double>& keys)
{
    std::vector<TFacet> facets(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        facets[i].EyeDist2 = keys[i];
        facets[i].Vertex[0].x = static_cast<double>(i);
        facets[i].Vertex[3].z = -static_cast<double>(i);  // the record must move whole
    }
    return facets;
}

std::string TagLetters(const std::vector<TFacet>& facets)
{
    std::string letters;
    for (const TFacet& f : facets)
        letters += static_cast<char>('a' + static_cast<int>(f.Vertex[0].x));
    return letters;
}

TEST(SortFacets, EqualKeysEndInTheQuicksortsOwnOrder)
{
    struct Case {
        const char* name;
        std::vector<double> keys;
        const char* order;
    };
    const Case cases[] = {
        {"two pairs", {2, 1, 2, 1}, "dbac"},
        {"three equal", {5, 5, 5}, "cba"},
        {"five with ties", {3, 1, 2, 1, 3}, "bdcea"},
        {"one record", {7}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TFacet> facets = TaggedFacets(c.keys);
        SortFacets(facets.data(), 0, static_cast<int>(facets.size()) - 1);
        EXPECT_EQ(TagLetters(facets), c.order);
        for (const TFacet& f : facets)
            EXPECT_EQ(f.Vertex[3].z, -f.Vertex[0].x);
    }
}

TEST(SortFacets, LeavesRecordsOutsideTheRangeAlone)
{
    std::vector<TFacet> facets = TaggedFacets({9, 8, 3, 1, 2, 0, -1});
    SortFacets(facets.data(), 2, 4);
    EXPECT_EQ(TagLetters(facets), "abdecfg");
}

// The order the sort is defined by, written out step by step on its own: a key
// list and the tags that travel with it, the pivot taken from the middle before
// anything moves, scans that stop at equal keys, then the left part and the right
// part, each by plain recursion.
struct ReferenceSort {
    std::vector<double> keys;
    std::vector<int> tags;

    void Sort(int first, int last)
    {
        int up = first;
        int down = last;
        const double pivot = keys[static_cast<std::size_t>(first + last) / 2];
        for (;;) {
            while (keys[up] < pivot)
                up = up + 1;
            while (keys[down] > pivot)
                down = down - 1;
            if (up <= down) {
                const double key = keys[up];
                const int tag = tags[up];
                keys[up] = keys[down];
                tags[up] = tags[down];
                keys[down] = key;
                tags[down] = tag;
                up = up + 1;
                down = down - 1;
            }
            if (down < up)
                break;
        }
        if (first < down)
            Sort(first, down);
        if (up < last)
            Sort(up, last);
    }
};

TEST(SortFacets, GivesTheReferenceOrderAndAPermutationInOrder)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
        const int size = 1 + static_cast<int>(random() % 3000);
        const int distinctKeys = 1 + static_cast<int>(random() % 40);  // many ties
        std::vector<double> keys(size);
        for (double& key : keys)
            key = static_cast<double>(random() % distinctKeys) * 0.25;
        SCOPED_TRACE("round " + std::to_string(round));
        ReferenceSort reference{keys, {}};
        for (int i = 0; i < size; ++i)
            reference.tags.push_back(i);
        reference.Sort(0, size - 1);

        std::vector<TFacet> sorted = TaggedFacets(keys);
        SortFacets(sorted.data(), 0, size - 1);
        std::vector<TDepthKey> depthKeys;
        for (int i = 0; i < size; ++i)
            depthKeys.push_back({keys[i], i});
        SortDepthKeys(depthKeys.data(), 0, size - 1);
        for (int k = 0; k < size; ++k) {
            ASSERT_EQ(static_cast<int>(sorted[k].Vertex[0].x), reference.tags[k]) << k;
            ASSERT_EQ(sorted[k].Vertex[3].z, -sorted[k].Vertex[0].x) << k;  // moved whole
            ASSERT_EQ(depthKeys[k].Slot, reference.tags[k]) << k;
            ASSERT_EQ(depthKeys[k].EyeDist2, keys[reference.tags[k]]) << k;
        }
        ASSERT_TRUE(std::is_sorted(reference.keys.begin(), reference.keys.end()));
        std::vector<int> tags = reference.tags;
        std::sort(tags.begin(), tags.end());
        for (int i = 0; i < size; ++i)
            ASSERT_EQ(tags[i], i);
    }
}

// Keys on which every partition of this quicksort splits off one record only, and
// leaves the rest on the left, where plain recursion nests one call deeper each
// time: the middle record of each remaining range 0..k holds its largest key.
// Built by replaying the exchange that each partition will make.
std::vector<double> LopsidedKeys(int size)
{
    std::vector<int> slotAt(size);
    for (int i = 0; i < size; ++i)
        slotAt[i] = i;
    std::vector<double> keys(size);
    for (int k = size - 1; k >= 0; --k) {
        const int middle = k / 2;
        keys[slotAt[middle]] = k;
        std::swap(slotAt[middle], slotAt[k]);
    }
    return keys;
}

struct LopsidedSort {
    std::vector<TFacet> facets;
};

void* SortLopsided(void* job)
{
    std::vector<TFacet>& facets = static_cast<LopsidedSort*>(job)->facets;
    SortFacets(facets.data(), 0, static_cast<int>(facets.size()) - 1);
    return nullptr;
}

TEST(SortFacets, SortsLopsidedKeysOnASmallStack)
{
    constexpr int kRecords = 20001;
    LopsidedSort job{TaggedFacets(LopsidedKeys(kRecords))};
    // Plain recursion would nest 20,000 calls, far beyond 64 KiB; the sort fits
    // only if its depth stays logarithmic.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, SortLopsided, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    for (int i = 0; i < kRecords; ++i)
        ASSERT_EQ(job.facets[i].EyeDist2, i);
}

}  // namespace
