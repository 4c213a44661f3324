// Which corners a new memo starts with: those the last memo for the same surface left,
// and none of another surface's.

#include "render/corner_memo.h"

#include <gtest/gtest.h>

namespace {

const TVector3 kCorner{1.5, -2.25, 3};

bool Sees(const TCornerMemo& memo) { return memo.Find(0.25, 0.5) != nullptr; }

TEST(CornerMemo, StartsWithTheCornersOfTheLastMemoForTheSameSurfaceOnly)
{
    {
        TCornerMemo first("torus");
        first.Remember(0.25, 0.5, kCorner);
    }
    {
        const TCornerMemo again("torus");
        ASSERT_TRUE(Sees(again));
        EXPECT_EQ(again.Find(0.25, 0.5)->z, kCorner.z);
        EXPECT_EQ(again.Find(0.25, -0.5), nullptr);  // other bits of s
    }
    EXPECT_FALSE(Sees(TCornerMemo()));                  // unnamed: always empty
    EXPECT_FALSE(Sees(TCornerMemo("torus and more")));  // another surface
    EXPECT_FALSE(Sees(TCornerMemo("torus")));           // no longer the last
}

}  // namespace
