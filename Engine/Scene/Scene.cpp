/*
 * Sizes a new scene to the director's window at construction.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Director.h"

namespace engine
{

Scene::Scene()
{
    Node::setContentSize(director().windowSize());
}

}
