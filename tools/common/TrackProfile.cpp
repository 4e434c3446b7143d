/*
 * Records a track's ground as a list of straight pieces while a pen moves from point to point.
 * Drawing adds or lengthens a piece, jumping only moves the pen, and both update the lowest
 * height. Heights and slabs are worked out from the stored pieces.
 */
#include "tools/common/TrackProfile.h"

#include <algorithm>
#include <cmath>

// The lowest height starts at 0 or below, so a track that stays above 0 reports 0.
TrackProfile::TrackProfile(float x, float y, bool mergeStraight)
    : mergeStraight_(mergeStraight), x_(x), y_(y), lowest_(std::min(0.0f, y)) {}

void TrackProfile::lineTo(float x1, float y1) {
    if (extendsLast(x1, y1)) {
        pieces_.back().x1 = x1;
        pieces_.back().y1 = y1;
    } else {
        pieces_.push_back({x_, y_, x1, y1});
    }
    moveTo(x1, y1);
}

void TrackProfile::jumpTo(float x1, float y1) { moveTo(x1, y1); }

void TrackProfile::moveTo(float x1, float y1) {
    x_ = x1;
    y_ = y1;
    lowest_ = std::min(lowest_, y_);
}

bool TrackProfile::extendsLast(float x1, float y1) const {
    if (!mergeStraight_ || pieces_.empty()) return false;
    const Piece& last = pieces_.back();
    const float lastSlope = (last.y1 - last.y0) / (last.x1 - last.x0);
    const float slope = (y1 - y_) / (x1 - x_);
    // The last piece must end exactly at the pen; after a jump it doesn't, so a gap is never
    // bridged by merging.
    return last.x1 == x_ && last.y1 == y_ && std::fabs(lastSlope - slope) < 1e-4f;
}

float TrackProfile::groundAt(float x) const {
    // Where two pieces meet, the earlier one answers.
    for (const Piece& p : pieces_)
        if (x >= p.x0 && x <= p.x1) return p.y0 + (p.y1 - p.y0) * (x - p.x0) / (p.x1 - p.x0);
    return y_;
}

// Shifts the centre half a thickness below the piece, at right angles to it. From (0, 0) to (10,
// 0) with thickness 2: centre (5, -1), length 10, 0 degrees.
TrackProfile::Slab TrackProfile::slab(const Piece& p, float thickness) {
    const float dx = p.x1 - p.x0;
    const float dy = p.y1 - p.y0;
    const float angle = std::atan2(dy, dx);
    return {(p.x0 + p.x1) * 0.5f + std::sin(angle) * thickness * 0.5f,
            (p.y0 + p.y1) * 0.5f - std::cos(angle) * thickness * 0.5f, std::sqrt(dx * dx + dy * dy),
            angle * 180.0f / 3.14159265f};
}
