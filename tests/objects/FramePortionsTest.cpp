// Cutting a frame's draws into portions that the renderer is flushed between.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/FramePortions.h"

namespace {

// What a portion made of the runs sent to it: "first+count" per piece, "|" per flush.
std::string Pieces(FramePortion& portion, GLenum mode, unsigned int count, unsigned int weight) {
    std::string made;
    portion.Send(
        mode, count, weight,
        [&made](unsigned int first, unsigned int corners) {
            made += std::to_string(first) + "+" + std::to_string(corners) + " ";
        },
        [&made] { made += "| "; });
    return made;
}

} // namespace

// Runs are cut into whole triangles or quads where the portion fills, a corner of weight w
// filling it w times as fast; what is left starts the next portion.
TEST(FramePortions, RunsAreCutIntoWholePrimitivesWhereThePortionFills) {
    struct Case {
        GLenum mode;
        unsigned int count, weight;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {GL_TRIANGLES, 9, 1, "0+9 "},
        {GL_TRIANGLES, 30, 1, "0+12 | 12+12 | 24+6 "},
        {GL_QUADS, 40, 1, "0+12 | 12+12 | 24+12 | 36+4 "},
        {GL_QUADS, 16, 3, "0+4 | 4+4 | 8+4 | 12+4 | "},
        // A strip cannot be cut: it goes whole and fills the portion at once.
        {GL_TRIANGLE_STRIP, 30, 1, "0+30 | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        FramePortion portion(10);
        EXPECT_EQ(Pieces(portion, c.mode, c.count, c.weight), c.expected);
    }
}

// Whole draws and runs fill one portion together: the run after them gets only the room left.
TEST(FramePortions, WholeDrawsAndRunsShareThePortion) {
    FramePortion portion(10);
    EXPECT_FALSE(portion.Count(4));
    EXPECT_EQ(Pieces(portion, GL_TRIANGLES, 9, 1), "0+6 | 6+3 ");
    EXPECT_FALSE(portion.Count(6));
    EXPECT_TRUE(portion.Count(1));
    EXPECT_FALSE(portion.Count(9));
}
