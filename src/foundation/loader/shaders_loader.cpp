/*
 * Warms shader collections from a routine that gives up the frame after each one, which spreads
 * the cost of compiling over several frames.
 */
#include "foundation/loader/shaders_loader.h"

#include <utility>

#include "platform/content/content.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

void Warm(const std::string& collection) {
    for (const ContentNode& material :
         Content::Load("shaders/collections/" + collection + ".json").Items()) {
        Graphics::WarmUp(*Material::Read(material));
    }
}

}  // namespace

ShadersLoader::ShadersLoader(Settings settings) : _settings(std::move(settings)) {}

void ShadersLoader::LoadShaders(Action onShadersLoaded) {
    StartRoutine(WarmCollections(std::move(onShadersLoaded)));
}

// The routine owns the callback, so it survives the waits.
Routine ShadersLoader::WarmCollections(Action onShadersLoaded) {
    if (_settings.preWarm) {
        for (const std::string& collection : _settings.collectionsName) {
            Warm(collection);
            // The wait follows the last collection too, so the callback comes a frame after it. An
            // empty list goes straight to the callback.
            co_await Wait::Frame();
        }
    }
    if (onShadersLoaded) {
        onShadersLoaded();
    }
}

}  // namespace overcoat
