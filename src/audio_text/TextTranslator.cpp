/*
 * Looks up display text by key in a map that is filled once per run. The first Translate call asks
 * GetCurrentLanguage for a language word, and LoadXML copies that language's XML table into the
 * class-wide map; later calls only search the map. Whether the map exists, even empty, is what
 * tells that a load was tried, so a table that failed to load is not read again until Reset.
 * Broken entries are logged and passed over, and the rest of the table stays usable.
 */
#include "audio_text/TextTranslator.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "platform/core/World.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"

namespace game {
namespace {

using platform::World;

// Both views point at string literals, which live as long as the program, so no copy is needed.
struct LanguageWord {
    std::string_view name;
    std::string_view word;
};

// Exact, case-sensitive English names of device languages; every other name reads English.
constexpr std::array<LanguageWord, 11> kLanguageWords{{{"Russian", "Russian"},
                                                       {"Ukrainian", "Russian"},
                                                       {"Belarusian", "Russian"},
                                                       {"Kazakh", "Russian"},
                                                       {"Uzbek", "Russian"},
                                                       {"Turkmen", "Russian"},
                                                       {"Kirgisian", "Russian"},
                                                       {"Karakalpak", "Russian"},
                                                       {"Spanish", "Spanish"},
                                                       {"Catalan", "Spanish"},
                                                       {"Portuguese", "Portuguese"}}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    const auto end =
        text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

std::string TextTranslator::LanguageWordFor(std::string_view languageName) {
    for (const auto& entry : kLanguageWords) {
        if (entry.name == languageName) return std::string(entry.word);
    }
    return "English";
}

std::string TextTranslator::GetCurrentLanguage() {
    World& world = *World::Current();
    const auto& prefs = world.GetService<platform::PreferenceStore>();
    // The stored choice takes precedence over the device and goes through the same name table, so
    // it must be a name such as "Spanish"; a stored name outside the table selects English.
    const std::string name = prefs.HasKey(kManualLanguageKey)
                                 ? prefs.GetString(kManualLanguageKey)
                                 : world.GetService<platform::DeviceLanguage>().name();
    return LanguageWordFor(name);
}

void TextTranslator::LoadXML(const std::string& _lang) {
    World& world = *World::Current();
    platform::Log& log = world.log();
    // The map is created before the first early return, because Translate dereferences it right
    // after this call even when loading failed. It also replaces the contents of an earlier table.
    translates.emplace();
    const std::string table = "Texts/" + _lang;
    auto asset = world.GetService<platform::Resources>().Load<platform::TextAsset>(table);
    if (!asset) return;  // the resource folder has said what is missing

    // A table starts with a byte-order mark ahead of the XML; it is dropped. A table saved without
    // one keeps its first character.
    std::string_view text = asset->text;
    const std::size_t skipped = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    // The reader's offsets count from the shortened view, so LineOf must be given this same view.
    text.remove_prefix(skipped);

    if (!xmlDoc) xmlDoc.reset(new pugi::xml_document);
    // The reader parses its own copy of the buffer, so the asset's text stays unchanged, and the
    // document drops what it held before.
    const pugi::xml_parse_result parsed = xmlDoc->load_buffer(text.data(), text.size());
    if (!parsed) {
        log.Error(table + ": not a valid table (" + parsed.description() + " on line " +
                  std::to_string(LineOf(text, parsed.offset)) + "); no text of this language can be shown");
        return;
    }
    const pugi::xml_node root = xmlDoc->child("Texts");
    if (!root) {
        log.Error(table + ": the table has no \"Texts\" element; no text of this language can be shown");
        return;
    }
    for (const pugi::xpath_node& found : root.select_nodes(".//text")) {
        // The search takes text elements at any depth below the root, so a table may group them in
        // other elements.
        const pugi::xml_node node = found.node();
        const std::string where =
            table + ", the text element on line " + std::to_string(LineOf(text, node.offset_debug()));
        const pugi::xml_attribute key = node.attribute("key");
        const pugi::xml_attribute value = node.attribute("value");
        if (!key || !value) {
            // If the key is there, the missing attribute must be the value; if both are missing,
            // only "key" is named.
            log.Error(where + " has no \"" + std::string(key ? "value" : "key") +
                      "\" attribute; it is skipped");
            continue;
        }
        // Inserting never overwrites, so a false result means that the key was there already. Key
        // and value are copied into the map and do not depend on the document afterwards.
        if (!translates->emplace(key.value(), value.value()).second) {
            log.Error(where + " repeats the key \"" + key.value() + "\"; the first one is kept");
        }
    }
}

std::string TextTranslator::Translate(const std::string& _text) {
    // An empty optional means that no load was tried yet; after this line the map exists, though
    // it may be empty.
    if (!translates) LoadXML(GetCurrentLanguage());
    if (auto it = translates->find(_text); it != translates->end()) return it->second;
    World::Current()->log().Error("Incorrect Text");
    return "";
}

void TextTranslator::Reset() {
    // With the map gone, the next Translate chooses the language anew, so this is also how a
    // changed manual choice takes effect. The document object is kept for reuse and only its
    // contents are dropped.
    translates.reset();
    if (xmlDoc) xmlDoc->reset();
}

// Defined here because the document type is complete only in this file; the header merely declares
// it, and deleting an incomplete type is undefined.
void TextTranslator::XmlDocumentDelete::operator()(pugi::xml_document* doc) const {
    delete doc;
}

}  // namespace game
