#include "MaterialsTogether.h"

#include <algorithm>
#include <string>
#include <vector>

namespace korvan {

int MaterialsTogether(const Layout& layout) {
    if (layout.hasMaterials() || !layout.labels.hasMaterials()) {
        return 0;
    }
    std::vector<std::string> seen;
    for (const std::int16_t part : layout.parts) {
        const std::string& material = layout.labels.material(part);
        if (std::find(seen.begin(), seen.end(), material) == seen.end()) {
            seen.push_back(material);
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace korvan
