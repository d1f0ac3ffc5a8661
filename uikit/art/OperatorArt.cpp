/*
 * Draws the guide by turning a clip and frame into a pose and sampling one fixed figure under it.
 * The pose's arm and eyes change the figure itself, while scale, bob and alpha are applied by
 * PixelOf around it. Within the figure, later parts cover earlier ones, so the order from body to
 * face matters.
 */
#include "uikit/art/OperatorArt.h"

#include <algorithm>
#include <cmath>

namespace kx::art {
namespace {

constexpr Color kSkin{1.0f, 0.82f, 0.66f, 1};
constexpr Color kHelmet{1.0f, 0.80f, 0.15f, 1};
constexpr Color kShirt{0.25f, 0.55f, 0.90f, 1};
constexpr Color kDark{0.15f, 0.12f, 0.12f, 1};

struct Pose {
    float scale = 1;
    float alpha = 1;
    float bob = 0;       // vertical offset
    float armRaise = 0;  // 0 down, 1 pointing up-right
    bool eyesClosed = false;
};

Pose PoseOf(int clip, int frame) {
    Pose pose;
    // Frames 0 .. 3 run from 0 to 1, both ends included, so the 3 is kFrames - 1 written out.
    const float t = static_cast<float>(frame) / 3.0f;
    switch (clip) {
        case 0:  // Appear
            pose.scale = 0.55f + 0.45f * t;
            pose.alpha = 0.25f + 0.75f * t;
            break;
        case 1:  // Focus
            pose.armRaise = t;
            break;
        case 2:  // Loop
            // Negative is up. The frames give about 0, -0.043, -0.043 and 0, so the last joins the
            // first without a jump.
            pose.bob = std::sin(t * 3.14159f) * -0.05f;
            pose.eyesClosed = frame == 2;
            break;
        case 3:  // Disappear
            pose.scale = 1 - 0.45f * t;
            pose.alpha = 1 - 0.75f * t;
            break;
        case 4:  // UnFocus
            pose.armRaise = 1 - t;
            break;
        // Clip -1, the still picture, lands here and keeps the default pose.
        default:
            break;
    }
    return pose;
}

Color Figure(const Pose& pose, Point p) {
    Color out = kClear;
    // Body.
    const float body = BoxSd(p, 0, 0.55f, 0.42f, 0.38f, 0.3f);
    out = Over(Fill(kShirt, body, 0.05f, p), out);
    // Arm: from the right shoulder, down or raised to point.
    const float angle = 1.3f - pose.armRaise * 2.2f;
    const float hu = 0.36f + std::cos(angle) * 0.42f, hv = 0.35f + std::sin(angle) * 0.42f;
    const float arm = SegmentSd(p, 0.36f, 0.35f, hu, hv, 0.09f);
    out = Over(Fill(kShirt, arm, 0.04f, p), out);
    const float hand = CircleSd(p, hu, hv, 0.11f);
    out = Over(Fill(kSkin, hand, 0.03f, p), out);
    // Head, helmet and face.
    const float head = CircleSd(p, 0, -0.22f, 0.42f);
    out = Over(Fill(kSkin, head, 0.04f, p), out);
    // The larger of the two distances keeps only the part of the circle above v = -0.3, a dome
    // that ends at the brim.
    const float helmet = std::max(CircleSd(p, 0, -0.3f, 0.46f), p.v + 0.3f);
    out = Over(Fill(kHelmet, std::min(helmet, BoxSd(p, 0, -0.3f, 0.55f, 0.05f, 0.04f)), 0.04f, p), out);
    for (float side : {-1.0f, 1.0f}) {
        const float eye = pose.eyesClosed ? BoxSd(p, side * 0.16f, -0.14f, 0.07f, 0.02f, 0.01f)
                                          : CircleSd(p, side * 0.16f, -0.14f, 0.06f);
        if (eye < p.pixel) {
            out = Over(Flat(kDark, eye, p), out);
        }
    }
    // The absolute value makes a thin ring of radius 0.16, of which the test on p.v keeps only the
    // lower arc.
    const float smile =
        std::max(std::abs(CircleSd(p, 0, -0.1f, 0.16f)) - 0.025f, -0.02f - (p.v + 0.1f) + 0.06f);
    if (smile < p.pixel && p.v > -0.02f) {
        out = Over(Flat(kDark, smile, p), out);
    }
    return out;
}

}  // namespace

Color OperatorArt::PixelOf(int clip, int frame, Point p) {
    const Pose pose = PoseOf(clip, frame);
    // Scaled about the feet, so appearing grows up from the ground.
    const Point q{p.u / pose.scale, (p.v - 0.95f) / pose.scale + 0.95f - pose.bob, p.pixel / pose.scale};
    const Color c = Figure(pose, q);
    return WithAlpha(c, c.a * pose.alpha);
}

}  // namespace kx::art
