/*
 * Checks RAND_SEQUENCE against the C library's rand(): it must give the same numbers from each
 * seed, and the outline nudges prepare_outline makes with it must match, bit for bit, libart's
 * flattening and perturbation run with rand() seeded the same.
 */
#include "render/rand_sequence.h"

#include <gtest/gtest.h>
#include <libart_lgpl/art_misc.h>
#include <libart_lgpl/art_vpath.h>
#include <libart_lgpl/art_vpath_bpath.h>

#include <cstdlib>
#include <cstring>

#include "render/libart_outline.h"

namespace {

TEST(RandSequence, GivesTheCLibrarysNumbers) {
    for (unsigned seed : {0u, 1u, 2u, 12345u, 2147483647u, 4294967295u}) {
        SCOPED_TRACE(seed);
        // Both generators start from one seed and are then read in lockstep; the seeds include
        // zero and the largest unsigned value.
        std::srand(seed);
        RAND_SEQUENCE random(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(random.next(), std::rand()) << "number " << i;
    }
}

// The outline's nudges are bit for bit those libart's own perturbation makes
// with rand() from the same start, open and closed subpaths alike.
TEST(RandSequence, NudgesOutlinesAsLibartDoes) {
    PATH p;
    p.reset();
    p.move_to({10.25, 20.5});
    p.line_to({300, 40});
    p.append(ART_CURVETO, {320, 80}, {340, 120}, {200, 200});
    p.line_to({10.25, 20.5});
    p.append(ART_MOVETO_OPEN, {}, {}, {400, 300});
    p.line_to({500, 310});
    p.line_to({450, 350});
    RAND_SEQUENCE random(7);
    const OUTLINE outline = prepare_outline(p, 3, random);
    const ArtVpath* mine = outline_points(outline);
    ASSERT_TRUE(mine);

    // Reseeding just before perturbing lines libart's rand() calls up with random(7); flattening
    // at 0.5 must match prepare_outline's, or the point counts would differ.
    std::srand(7);
    ArtVpath* flat = art_bez_path_to_vec(p.items, 0.5);
    ArtVpath* theirs = art_vpath_perturb(flat);
    int n = 0;
    for (; theirs[n].code != ART_END; ++n) {
        const ArtVpath& a = mine[n];
        ASSERT_EQ(a.code, theirs[n].code) << "point " << n;
        // memcmp compares the doubles' bits, so even a sign difference on zero fails.
        ASSERT_EQ(std::memcmp(&a.x, &theirs[n].x, sizeof a.x), 0) << "x of point " << n;
        ASSERT_EQ(std::memcmp(&a.y, &theirs[n].y, sizeof a.y), 0) << "y of point " << n;
    }
    EXPECT_EQ(mine[n].code, ART_END);
    EXPECT_GT(n, 6);
    art_free(theirs);
    art_free(flat);
}

}  // namespace
