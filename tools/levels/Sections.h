#pragma once
#include "tools/levels/Track.h"

// The pieces a generated level is strung from. Each is drawn harder as the difficulty rises from 0 to 1:
// wider gaps, taller obstacles, steeper hills, and less ground to land on before the next one.
class Sections {
public:
    enum class Kind {
        Hills,         // a rise and a fall
        Jump,          // a ramp over a gap to ground at the ramp's height
        Kicker,        // a kicker throwing the bike over an obstacle
        DoubleKicker,  // two kickers and obstacles close together
        Ledge,         // a climb, then a gap down to the ground below
        StepUp,        // a ramp over a gap to higher ground
        Drop,          // a steep step down
        Pool,          // a ramp over water
        PoolChain,     // two pools with a short deck between them
        Landing,       // a ramp over a gap onto a downhill landing, met nose down by leaning forward
        Underpass,     // a steep drop under a low roof, and a climb out: a fast bike flies into the roof
        Crest,         // a hill with a low bridge over its far side: a fast bike leaves the crest and meets it
        Gate,          // a gate that rises and sinks: wait for it to open
    };

    static void draw(Track& t, Kind kind, float difficulty);
    // Seconds a good ride loses on the section against riding its length at par speed: braking, waiting.
    static float delay(Kind kind, float difficulty);
    // A short kicker that throws the bike over an obstacle standing a few metres past it.
    static void kickerOver(Track& t, float obstacleHeight, float kickerRise = 1.0f);

private:
    static void hills(Track& t, float d);
    static void jump(Track& t, float d);
    static void kicker(Track& t, float d);
    static void doubleKicker(Track& t, float d);
    static void ledge(Track& t, float d);
    static void stepUp(Track& t, float d);
    static void drop(Track& t, float d);
    static void pool(Track& t, float d);
    static void poolChain(Track& t, float d);
    static void landing(Track& t, float d);
    static void underpass(Track& t, float d);
    static void crest(Track& t, float d);
    static void gate(Track& t, float d);
};
