/*
 * Turns a shape type into a new object of the matching class, owned by the caller. The constructor
 * has already filled the pattern list, but the object has no board until its own Init is called,
 * and the tests that read the board find nothing before then.
 */
#include "board/MatchShapeFactory.h"

#include "board/MatchShapeCross5.h"
#include "board/MatchShapeLine2.h"
#include "board/MatchShapeLine2x2.h"
#include "board/MatchShapeLine3.h"
#include "board/MatchShapeLine4.h"
#include "board/MatchShapeLine5.h"
#include "board/MatchShapeRightAngle5.h"
#include "board/MatchShapeTree5.h"

namespace kx {

std::unique_ptr<MatchShape> MatchShapeFactory::Create(MatchShapeType kind) const {
    switch (kind) {
        case MatchShapeType::Line2:
            return std::make_unique<MatchShapeLine2>();
        case MatchShapeType::Line5:
            return std::make_unique<MatchShapeLine5>();
        case MatchShapeType::Cross5:
            return std::make_unique<MatchShapeCross5>();
        case MatchShapeType::Tree5:
            return std::make_unique<MatchShapeTree5>();
        case MatchShapeType::RightAngle5:
            return std::make_unique<MatchShapeRightAngle5>();
        case MatchShapeType::Line4:
            return std::make_unique<MatchShapeLine4>();
        case MatchShapeType::Line2x2:
            return std::make_unique<MatchShapeLine2x2>();
        case MatchShapeType::Line3:
            return std::make_unique<MatchShapeLine3>();
        // Named instead of using a default, so that a compiler that warns about unhandled enum
        // values can point to a newly added shape.
        case MatchShapeType::MaxCount:
            break;
    }
    return nullptr;
}

}  // namespace kx
