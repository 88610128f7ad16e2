/*
 * Flattens the shipped settings into one map from dotted keys to text, which Text, Flag, Set and
 * Override share through World::Use. The shipped file alone decides which keys exist: later calls
 * replace values but add no key. Values are kept as text, and Flag compares that text with "true".
 */
#include "platform/content/Settings.h"

#include "platform/content/ResourceTree.h"
#include "platform/scene/World.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/storage/Files.h"

#include <map>

namespace ember {
namespace {

// Joins nested keys with dots, so `links` holding `website` is visited as "links.website". A map
// itself is not visited, just what it holds.
void ForEachSetting(const Node& map, const std::string& prefix,
                    const std::function<void(const std::string& key, const Node& value)>& visit) {
    for (const Node& entry : map.entries()) {
        if (entry.isMap())
            ForEachSetting(entry, prefix + entry.key() + ".", visit);
        else
            visit(prefix + entry.key(), entry);
    }
}

std::string TextOf(const Node& value) {
    return value.isNull() ? "" : value.text();
}

struct Values {
    std::map<std::string, std::string, std::less<>> byKey;

    Values() {
        if (const Node* shipped = Resources::LoadNode("settings"))
            ForEachSetting(*shipped, "", [this](const auto& key, const Node& value) { byKey[key] = TextOf(value); });
    }

    std::string& At(std::string_view key) {
        const auto found = byKey.find(key);
        if (found == byKey.end())
            throw ContentError(Format("settings.yaml has no '{}'", key));
        return found->second;
    }

    void Override(const std::string& key, const Node& value) {
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
            std::vector<std::string> keys;
            for (const auto& [known, text] : byKey)
                keys.push_back(known);
            value.FailUnknown("setting", key, keys);
        }
        // A value that reads "true" or "false" marks the setting as a flag. AsBool is called for
        // its check alone, before the old text is replaced.
        if (found->second == "true" || found->second == "false")
            value.AsBool();
        found->second = TextOf(value);
    }
};

template <class F>
void SkipIfFaulty(F work) {
    try {
        work();
    } catch (const ContentError& error) {
        Log::Warning(Format("Ignored in the settings: {}", error.what()));
    }
}

}  // namespace

const std::string& Settings::Text(std::string_view key) {
    return World::Use<Values>().At(key);
}

bool Settings::Flag(std::string_view key) {
    return Text(key) == "true";
}

void Settings::Override(const std::filesystem::path& file) {
    Values& values = World::Use<Values>();
    if (const std::optional<std::string> text = Files::Read(file)) {
        // The outer guard covers a file that does not parse; the inner one covers a single entry,
        // so that the entries after a faulty one still apply.
        SkipIfFaulty([&] {
            ForEachSetting(Node::Parse(*text, file.string()), "", [&](const std::string& key, const Node& value) {
                SkipIfFaulty([&] { values.Override(key, value); });
            });
        });
    }
}

void Settings::Set(std::string_view key, std::string value) {
    World::Use<Values>().At(key) = std::move(value);
}

}  // namespace ember
