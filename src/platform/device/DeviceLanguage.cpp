/*
 * Settles the device's language once, in the constructor, and keeps its English name. A choice
 * from the command line wins over the environment: it is tried as a language name, then as a
 * locale, and ends in English with an error line when both fail. Without a choice, the deciding
 * locale variable is cut down to its language code and looked up in kLanguages. A code the table
 * lacks is kept as it is, in lower case. The static lookups share that one table, change nothing
 * and can be called in any order.
 */
#include "platform/device/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// The answer for a locale that names no language and for a choice that cannot be understood.
constexpr const char* kFallback = "English";

// ISO 639 codes and the English names the Android runtime gives for them (its display names for
// the US locale), with the retired codes that old systems still report.
constexpr std::array<std::pair<std::string_view, std::string_view>, 196> kLanguages{{
    {"aa", "Afar"},
    {"ab", "Abkhazian"},
    {"ae", "Avestan"},
    {"af", "Afrikaans"},
    {"ak", "Akan"},
    {"am", "Amharic"},
    {"an", "Aragonese"},
    {"ar", "Arabic"},
    {"as", "Assamese"},
    {"av", "Avaric"},
    {"ay", "Aymara"},
    {"az", "Azerbaijani"},
    {"ba", "Bashkir"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"bh", "Bihari"},
    {"bi", "Bislama"},
    {"bm", "Bambara"},
    {"bn", "Bangla"},
    {"bo", "Tibetan"},
    {"br", "Breton"},
    {"bs", "Bosnian"},
    {"ca", "Catalan"},
    {"ce", "Chechen"},
    {"ch", "Chamorro"},
    {"co", "Corsican"},
    {"cr", "Cree"},
    {"cs", "Czech"},
    {"cu", "Church Slavic"},
    {"cv", "Chuvash"},
    {"cy", "Welsh"},
    {"da", "Danish"},
    {"de", "German"},
    {"dv", "Divehi"},
    {"dz", "Dzongkha"},
    {"ee", "Ewe"},
    {"el", "Greek"},
    {"en", "English"},
    {"eo", "Esperanto"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"eu", "Basque"},
    {"fa", "Persian"},
    {"ff", "Fula"},
    {"fi", "Finnish"},
    {"fj", "Fijian"},
    {"fo", "Faroese"},
    {"fr", "French"},
    {"fy", "Western Frisian"},
    {"ga", "Irish"},
    {"gd", "Scottish Gaelic"},
    {"gl", "Galician"},
    {"gn", "Guarani"},
    {"gu", "Gujarati"},
    {"gv", "Manx"},
    {"ha", "Hausa"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"ho", "Hiri Motu"},
    {"hr", "Croatian"},
    {"ht", "Haitian Creole"},
    {"hu", "Hungarian"},
    {"hy", "Armenian"},
    {"hz", "Herero"},
    {"ia", "Interlingua"},
    {"id", "Indonesian"},
    {"ie", "Interlingue"},
    {"ig", "Igbo"},
    {"ii", "Sichuan Yi"},
    {"ik", "Inupiaq"},
    {"in", "Indonesian"},
    {"io", "Ido"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"iu", "Inuktitut"},
    {"iw", "Hebrew"},
    {"ja", "Japanese"},
    {"ji", "Yiddish"},
    {"jv", "Javanese"},
    {"ka", "Georgian"},
    {"kg", "Kongo"},
    {"ki", "Kikuyu"},
    {"kj", "Kuanyama"},
    {"kk", "Kazakh"},
    {"kl", "Kalaallisut"},
    {"km", "Khmer"},
    {"kn", "Kannada"},
    {"ko", "Korean"},
    {"kr", "Kanuri"},
    {"ks", "Kashmiri"},
    {"ku", "Kurdish"},
    {"kv", "Komi"},
    {"kw", "Cornish"},
    {"ky", "Kyrgyz"},
    {"la", "Latin"},
    {"lb", "Luxembourgish"},
    {"lg", "Ganda"},
    {"li", "Limburgish"},
    {"ln", "Lingala"},
    {"lo", "Lao"},
    {"lt", "Lithuanian"},
    {"lu", "Luba-Katanga"},
    {"lv", "Latvian"},
    {"mg", "Malagasy"},
    {"mh", "Marshallese"},
    {"mi", "Māori"},
    {"mk", "Macedonian"},
    {"ml", "Malayalam"},
    {"mn", "Mongolian"},
    {"mo", "Romanian"},
    {"mr", "Marathi"},
    {"ms", "Malay"},
    {"mt", "Maltese"},
    {"my", "Burmese"},
    {"na", "Nauru"},
    {"nb", "Norwegian Bokmål"},
    {"nd", "North Ndebele"},
    {"ne", "Nepali"},
    {"ng", "Ndonga"},
    {"nl", "Dutch"},
    {"nn", "Norwegian Nynorsk"},
    {"no", "Norwegian"},
    {"nr", "South Ndebele"},
    {"nv", "Navajo"},
    {"ny", "Nyanja"},
    {"oc", "Occitan"},
    {"oj", "Ojibwa"},
    {"om", "Oromo"},
    {"or", "Odia"},
    {"os", "Ossetic"},
    {"pa", "Punjabi"},
    {"pi", "Pali"},
    {"pl", "Polish"},
    {"ps", "Pashto"},
    {"pt", "Portuguese"},
    {"qu", "Quechua"},
    {"rm", "Romansh"},
    {"rn", "Rundi"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"rw", "Kinyarwanda"},
    {"sa", "Sanskrit"},
    {"sc", "Sardinian"},
    {"sd", "Sindhi"},
    {"se", "Northern Sami"},
    {"sg", "Sango"},
    {"si", "Sinhala"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sm", "Samoan"},
    {"sn", "Shona"},
    {"so", "Somali"},
    {"sq", "Albanian"},
    {"sr", "Serbian"},
    {"ss", "Swati"},
    {"st", "Southern Sotho"},
    {"su", "Sundanese"},
    {"sv", "Swedish"},
    {"sw", "Swahili"},
    {"ta", "Tamil"},
    {"te", "Telugu"},
    {"tg", "Tajik"},
    {"th", "Thai"},
    {"ti", "Tigrinya"},
    {"tk", "Turkmen"},
    {"tl", "Tagalog"},
    {"tn", "Tswana"},
    {"to", "Tongan"},
    {"tr", "Turkish"},
    {"ts", "Tsonga"},
    {"tt", "Tatar"},
    {"tw", "Twi"},
    {"ty", "Tahitian"},
    {"ug", "Uyghur"},
    {"uk", "Ukrainian"},
    {"ur", "Urdu"},
    {"uz", "Uzbek"},
    {"ve", "Venda"},
    {"vi", "Vietnamese"},
    {"vo", "Volapük"},
    {"wa", "Walloon"},
    {"wo", "Wolof"},
    {"xh", "Xhosa"},
    {"yi", "Yiddish"},
    {"yo", "Yoruba"},
    {"za", "Zhuang"},
    {"zh", "Chinese"},
    {"zu", "Zulu"},
    // Languages without a two-letter code that desktop locales use.
    {"ast", "Asturian"},
    {"fil", "Filipino"},
    {"haw", "Hawaiian"},
    {"kaa", "Kara-Kalpak"},
    {"nds", "Low German"},
    {"yue", "Cantonese"},
    {"ckb", "Central Kurdish"},
    {"hsb", "Upper Sorbian"},
}};

// The lambda takes unsigned char because std::tolower is undefined for negative values, and the
// bytes of a name such as "Māori" are negative where char is signed. In the C locale only A to Z
// change; the bytes of accented letters pass through.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The language part of a locale: language[_territory][.codeset][@modifier], or "pt-BR".
std::string_view LanguageCode(std::string_view locale) {
    // Without a separator find_first_of gives npos, and substr then keeps the whole text.
    // "pt_BR.UTF-8" gives "pt", "C.UTF-8" gives "C" and "ru" stays "ru".
    return locale.substr(0, locale.find_first_of("_-.@"));
}

}  // namespace

// The pointer that getenv returns belongs to the C runtime and may not outlast a later change to
// the environment, so a caller should copy the text at once, as LocaleOf does.
DeviceLanguage::Environment DeviceLanguage::ProcessEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

// Only the language part counts, and its case does not: "RU_ru" is cut to "RU", lowered to "ru"
// and found as "Russian". Territory and codeset are ignored.
std::optional<std::string> DeviceLanguage::NameOfLocale(std::string_view locale) {
    const std::string_view code = LanguageCode(locale);
    // Tested before lowering, so the two neutral locales are recognised in capitals only. An empty
    // code also covers an empty locale, which is what LocaleOf gives when no variable is set.
    if (code.empty() || code == "C" || code == "POSIX") return kFallback;
    const std::string lower = Lower(code);
    for (const auto& [c, name] : kLanguages) {
        if (c == lower) return std::string(name);
    }
    // None, not English: the constructor treats an unknown code differently depending on where it
    // came from.
    return std::nullopt;
}

// Compares whole names and returns the table's spelling, not the caller's. Codes are not accepted
// here: "ru" gives none, and the constructor then tries it as a locale.
std::optional<std::string> DeviceLanguage::CanonicalName(std::string_view name) {
    const std::string lower = Lower(name);
    for (const auto& entry : kLanguages) {
        if (Lower(entry.second) == lower) return std::string(entry.second);
    }
    return std::nullopt;
}

// The match is exact, case included, so text typed by a user has to go through CanonicalName
// first: "russian" gives none, "Russian" gives "ru".
std::optional<std::string> DeviceLanguage::CodeOf(std::string_view name) {
    for (const auto& [code, n] : kLanguages) {
        if (n == name) return std::string(code);
    }
    return std::nullopt;
}

std::string DeviceLanguage::LocaleOf(const Environment& env) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(variable);
        // A variable that is set but empty counts as not set. With LC_ALL empty, no LC_MESSAGES
        // and LANG as "de_DE.UTF-8", the result is "de_DE.UTF-8".
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

DeviceLanguage::DeviceLanguage(World& world, std::string_view chosen, const Environment& env) {
    if (!chosen.empty()) {
        auto found = CanonicalName(chosen);
        // "russian" is already found as a name; "pt_BR.UTF-8" is not a name, and is found here as
        // "Portuguese".
        if (!found) found = NameOfLocale(chosen);
        if (!found) {
            world.log().EngineError(
                "unknown language \"" + std::string(chosen) +
                "\" asked for on the command line; using English (give a language code such as "
                "ru or a name such as Russian)");
        }
        name_ = found.value_or(kFallback);
        // The environment is not read once a choice was given, even one that was not understood.
        return;
    }
    const std::string locale = LocaleOf(env);
    // For "xx_YY.UTF-8" the lookup gives none and the name becomes "xx". The name cannot end up
    // empty, because an empty code has already given English.
    name_ = NameOfLocale(locale).value_or(Lower(LanguageCode(locale)));
}

}  // namespace platform
