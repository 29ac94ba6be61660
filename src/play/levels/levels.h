#pragma once

#include <vector>

#include "engine/templates/template.h"

namespace varnock {

/// The play scene's pool of levels for challenge runs. It hands them to `Balance` when the scene starts.
class Levels : public Component {
public:
    std::vector<Template> default_levels;

    /// Empty outside the play scene.
    static Ref<Levels> GetInstance() { return g_instance; }

    void Declare(Settings& settings) override;

    /// The pool is one tier, 0; any other throws.
    const std::vector<Template>& GetLevelsByTier(int tier) const { return tiers_.at(tier); }

private:
    void Start() override;

    static inline Ref<Levels> g_instance;
    std::vector<std::vector<Template>> tiers_;
};

}  // namespace varnock
