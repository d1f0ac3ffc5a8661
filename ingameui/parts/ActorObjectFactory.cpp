/*
 * Makes an actor panel by instantiating the template node and returning the component found on it;
 * the player side makes no difference, and a missing template gives null.
 */
#include "ingameui/parts/ActorObjectFactory.h"

#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "ingameui/parts/KXUIActorObject.h"

namespace kx {

KXUIActorObject* ActorObjectFactory::Create(PlayerSide) {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(KXUIActorObject::TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIActorObject>() : nullptr;
}

}  // namespace kx
