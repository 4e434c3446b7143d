#pragma once
#include <vector>

// The ground line of a side-view track, drawn like a pen along +X: straight pieces from point to point, and
// jumps where the pen lifts. Both track writers draw their ground slabs from it.
class TrackProfile {
public:
    struct Piece {
        float x0, y0, x1, y1;
    };
    // A slab whose top face runs along a piece: its centre, length and tilt about Z in degrees.
    struct Slab {
        float x, y, length, degrees;
    };

    // `mergeStraight`: a piece that goes on in the same direction as the last lengthens it.
    TrackProfile(float x, float y, bool mergeStraight);

    void lineTo(float x1, float y1);
    // Lifts the pen: no ground up to (x1, y1).
    void jumpTo(float x1, float y1);

    float x() const { return x_; }
    float y() const { return y_; }
    // The lowest point the pen has reached.
    float lowest() const { return lowest_; }
    // Height of the drawn ground at x; past the ends or over a jump, the height the pen stopped at.
    float groundAt(float x) const;
    const std::vector<Piece>& pieces() const { return pieces_; }

    static Slab slab(const Piece& p, float thickness);

private:
    bool extendsLast(float x1, float y1) const;
    void moveTo(float x1, float y1);

    bool mergeStraight_;
    float x_;
    float y_;
    float lowest_;
    std::vector<Piece> pieces_;
};
