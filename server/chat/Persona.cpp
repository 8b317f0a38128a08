/*
 * Answers a chat line in Spanish by reducing it to plain lower-case words and testing those
 * against an ordered list of phrases. Reply takes the last history line, strips the speaker
 * prefix, normalizes the rest and returns from the first branch that matches, so the order of the
 * tests is part of the behaviour. Phrases and word tables are written without accents because they
 * are compared with folded text. Nothing is kept between calls: the player's name is found again
 * from the history, and replies are picked by a hash, so the same history and time give the same
 * answer.
 */
#include "server/chat/Persona.h"

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>

namespace pofo_server {
namespace {

// UTF-8 sequences folded to plain letters (Spanish text and the usual accents).
constexpr std::array<std::pair<const char*, char>, 24> kFold = {{
    {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'}, {"à", 'a'},
    {"è", 'e'}, {"ì", 'i'}, {"ò", 'o'}, {"ù", 'u'}, {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'},
    {"Ú", 'u'}, {"Ü", 'u'}, {"Ñ", 'n'}, {"ç", 'c'}, {"â", 'a'}, {"ê", 'e'}, {"ô", 'o'}, {"ï", 'i'}}};

// Indexed by tm_wday, where 0 is Sunday, so the week must start with domingo. These go into
// replies unfolded and keep their accents.
const char* const kDays[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
// Indexed by tm_mon, which counts from 0 for January.
const char* const kMonths[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                               "agosto", "septiembre", "octubre", "noviembre", "diciembre"};

// Words after "soy" that describe rather than name.
const char* const kNotNames[] = {"un", "una", "el", "la", "muy", "tu", "tan", "de", "yo", "feliz", "triste",
                                 "nino", "nina", "chico", "chica", "bueno", "buena", "malo", "mala", "humano",
                                 "humana", "grande", "pequeno", "pequena", "tu amigo", "tu amiga", "amigo", "amiga"};

// Stems, matched at the start of a word, so "droga" also catches "drogas" and "suicid" its longer
// forms. Entries must be in folded form ("contrasena") or they can never match.
const char* const kUnsafe[] = {"matar", "muerte", "morir", "suicid", "droga", "alcohol", "cerveza", "sexo",
                               "desnud", "arma", "pistola", "sangre", "violencia", "porno", "fumar", "tabaco",
                               "direccion", "contrasena", "telefono"};
// Matched as whole words or phrases, unlike the stems above, so a plural or other form needs its
// own entry.
const char* const kRude[] = {"tonto", "tonta", "idiota", "estupido", "estupida", "feo", "fea", "te odio",
                             "callate", "imbecil", "inutil"};

// Works on bytes: at each position the multi-byte sequences of kFold are tried first, then plain
// ASCII. "¿Qué?" becomes " que ": the opening mark and the question mark turn into spaces and é
// into e. The spaces are left for Normalize to tidy.
std::string Fold(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool folded = false;
        for (const auto& [from, to] : kFold) {
            std::size_t n = std::char_traits<char>::length(from);
            if (text.compare(i, n, from) == 0) {
                out += to;
                i += n;
                folded = true;
                break;
            }
        }
        // The sequence was already consumed and i moved past it, so the ASCII path must not run
        // for this step.
        if (folded) continue;
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            out += ' ';  // other characters separate words
            ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) ++i;
            // Continuation bytes have the form 10xxxxxx; skipping them makes one unknown character
            // a single space instead of one per byte.
            continue;
        }
        // Only bytes below 0x80 get here, held as unsigned char, which isalnum and tolower need
        // for defined behaviour.
        out += std::isalnum(c) ? char(std::tolower(c)) : ' ';
        ++i;
    }
    return out;
}

// Padding both sides with a space gives whole-word matches, at the ends of the text too: "mal" is
// found in "estoy mal" but not in "malo". Phrases of several words rely on the text having single
// spaces.
bool Has(const std::string& normalized, const char* phrase) {
    std::string padded = " " + normalized + " ";
    return padded.find(" " + std::string(phrase) + " ") != std::string::npos;
}

// Without the trailing space the match may end inside a word, but it must still begin at the start
// of one.
bool HasPrefix(const std::string& normalized, const char* stem) {
    std::string padded = " " + normalized;
    return padded.find(" " + std::string(stem)) != std::string::npos;
}

// N is deduced from the array, so a table can grow without a separate count to keep in step.
template <std::size_t N>
bool Any(const std::string& n, const char* const (&phrases)[N]) {
    for (const char* p : phrases)
        if (Has(n, p)) return true;
    return false;
}

// Changes the first byte and leaves the rest as written. The cast matters because toupper on a
// negative char is undefined.
std::string Capitalize(std::string word) {
    if (!word.empty()) word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// Stable across runs and machines (std::hash is not).
std::uint32_t Fnv(const std::string& s) {
    // 32-bit FNV-1a: xor the byte in, then multiply. The unsigned product wraps modulo 2^32, which
    // is intended.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The options must not be empty, since the hash is reduced modulo their count. With two options an
// even hash gives the first and an odd one the second.
std::string Pick(const std::vector<std::string>& options, const std::string& key) {
    return options[Fnv(key) % options.size()];
}

// The prefix is 9 bytes long, hence substr(9). A line without it yields an empty string, so other
// speakers' lines never count as the player's words.
std::string Player(const std::string& line) { return line.rfind("Usuario: ", 0) == 0 ? line.substr(9) : std::string(); }

// The words after `lead` in the normalized text, if it is there.
std::optional<std::string> After(const std::string& normalized, const std::string& lead) {
    // For "me llamo ana" the padded text is " me llamo ana ", the match is at 0 and the rest
    // starts at 0 + 8 + 2 = 10, on the "a" of "ana". The 2 covers the spaces on both sides of the
    // lead.
    std::string padded = " " + normalized + " ";
    std::size_t at = padded.find(" " + lead + " ");
    if (at == std::string::npos) return std::nullopt;
    std::istringstream rest(padded.substr(at + lead.size() + 2));
    std::string word;
    // Nothing follows the lead, as in "como me llamo", so that question is not taken for an
    // introduction. Otherwise just the first word is returned: "ana maria" gives "ana".
    if (!(rest >> word)) return std::nullopt;
    return word;
}

}  // namespace

std::string Persona::Normalize(const std::string& text) {
    // Reading word by word drops leading, trailing and repeated spaces, so "¡Hola,  Pofo!" ends up
    // as "hola pofo".
    std::istringstream words(Fold(text));
    std::string word, out;
    while (words >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// Expects text that has been through Normalize; capitals or accents would slip past the stems.
bool Persona::Unsafe(const std::string& n) {
    for (const char* stem : kUnsafe)
        if (HasPrefix(n, stem)) return true;
    return false;
}

std::optional<std::string> Persona::PlayerName(const std::vector<std::string>& history) {
    std::optional<std::string> name;
    // Goes from oldest to newest and overwrites, so the latest accepted name wins. A rejected
    // candidate leaves the earlier name in place.
    for (const std::string& line : history) {
        std::string n = Normalize(Player(line));
        std::optional<std::string> found = After(n, "me llamo");
        if (!found) found = After(n, "mi nombre es");
        // "soy" is accepted only at the start of a message because it is so common elsewhere; "soy
        // feliz" is then discarded through kNotNames.
        if (!found && n.rfind("soy ", 0) == 0) {
            found = After(n, "soy");
            for (const char* word : kNotNames)
                if (found && *found == word) found.reset();
        }
        // The limit of 20 bytes applies to the folded word. Unsafe and rude words are refused here
        // because the name is later repeated inside replies.
        if (found && found->size() <= 20 && !Unsafe(*found) && !Any(*found, kRude)) {
            // Keep the player's own spelling (accents) when the word appears as written.
            std::string original = Player(line);
            std::string written = *found;
            std::istringstream words(original);
            std::string w;
            // For "Me llamo josé." the found word is "jose"; "josé." loses its full stop,
            // normalizes to "jose" and so supplies "josé", which is stored as "José". If no word
            // matches, the folded form is used.
            while (words >> w) {
                std::string stripped;
                for (char c : w)
                    if (c != ',' && c != '.' && c != '!' && c != '?') stripped += c;
                if (Normalize(stripped) == *found) written = stripped;
            }
            name = Capitalize(written);
        }
    }
    return name;
}

std::string Persona::Reply(const std::vector<std::string>& history, std::time_t now) {
    const std::string message = history.empty() ? std::string() : Player(history.back());
    const std::string n = Normalize(message);
    // The history length is part of the key, so the same message sent later in the chat can draw a
    // different reply.
    const std::string key = n + "#" + std::to_string(history.size());
    const std::optional<std::string> name = PlayerName(history);
    const std::string friendName = name ? *name : std::string("amigo");
    std::tm local{};
    // The reentrant form fills our own struct instead of a shared static one. The result is in the
    // process's time zone.
    localtime_r(&now, &local);

    // Covers an empty history, a last line that is not the player's, and text of only punctuation
    // or emoji. Returning here also makes the later history.back() valid.
    if (n.empty()) return Pick({"¿Me dices algo? Te escucho.", "Hmm, no te he entendido. ¿Me lo repites?"}, key);
    // Tested before the friendly topics, so a request for a joke about "drogas" is steered away
    // and not answered with a joke.
    if (Unsafe(n))
        return Pick({"Eso mejor háblalo con un adulto de confianza. ¿Jugamos a otra cosa?",
                     "Prefiero hablar de cosas bonitas. ¿Te cuento un chiste?"}, key);
    if (Any(n, kRude))
        return Pick({"Oh, eso me pone un poquito triste. ¡Pero yo te sigo queriendo!",
                     "Las palabras bonitas me hacen brillar. ¿Probamos otra vez?"}, key);
    if (Has(n, "como me llamo") || Has(n, "sabes mi nombre") || Has(n, "cual es mi nombre") ||
        Has(n, "sabes como me llamo") || Has(n, "recuerdas mi nombre")) {
        // Uses the name found in the whole history; without one Pofo asks, and a later "me llamo
        // Ana" supplies it.
        if (name) return Pick({"¡Te llamas " + *name + "! Nunca lo olvidaría.", "Eres " + *name + ", mi persona favorita."}, key);
        return "Todavía no me has dicho tu nombre. ¿Cómo te llamas?";
    }
    // Passes the last line alone, so the welcome comes on the turn the name is given and not on
    // the turns after it.
    if (std::optional<std::string> just = PlayerName({history.back()}))
        return Pick({"¡Encantado, " + *just + "! Yo soy Pofo.", "¡Qué nombre tan bonito, " + *just + "! Me alegra conocerte."}, key);
    if (Has(n, "que hora es") || Has(n, "hora es") || Has(n, "la hora")) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Son las %d:%02d. ¡Hora de divertirse!", local.tm_hour, local.tm_min);
        return buf;
    }
    if (Has(n, "que dia es") || Has(n, "fecha") || Has(n, "que dia") || Has(n, "hoy es")) {
        // With tm_wday 3, tm_mday 5 and tm_mon 1 this gives "Hoy es miércoles, 5 de febrero."
        return std::string("Hoy es ") + kDays[local.tm_wday] + ", " + std::to_string(local.tm_mday) + " de " +
               kMonths[local.tm_mon] + ".";
    }
    if (Has(n, "como te llamas") || Has(n, "quien eres") || Has(n, "tu nombre") || Has(n, "que eres"))
        return Pick({"Soy Pofo, tu mascota virtual. ¡Vivo en tu casa!", "Me llamo Pofo. Soy pequeño, redondo y muy alegre."}, key);
    // "anos" is how "años" looks after folding; the same goes for "sueno" and "manana" below.
    if (Has(n, "cuantos anos tienes") || Has(n, "tu edad") || Has(n, "que edad"))
        return "Soy muy joven. ¡Cada día contigo es como un cumpleaños!";
    if (Has(n, "chiste") || Has(n, "broma") || Has(n, "hazme reir") || Has(n, "algo gracioso"))
        return Pick({"¿Qué le dice una uva verde a una morada? ¡Respira, respira!",
                     "¿Por qué el libro de matemáticas está triste? Porque tiene muchos problemas.",
                     "¿Qué hace una abeja en el gimnasio? ¡Zumba!",
                     "¿Cuál es el colmo de un jardinero? Que su novia se llame Rosa y lo deje plantado."}, key);
    if (Has(n, "como estas") || Has(n, "que tal") || Has(n, "como te sientes") || Has(n, "estas bien"))
        return Pick({"¡Estoy muy feliz de hablar contigo, " + friendName + "!",
                     "Muy bien, gracias. Me siento con energía para jugar.",
                     "Contento y con ganas de aventuras. ¿Y tú?"}, key);
    if (Has(n, "triste") || Has(n, "mal") || Has(n, "llorar") || Has(n, "miedo") || Has(n, "aburrido"))
        return Pick({"Oh, ven aquí. Un abrazo de Pofo lo arregla casi todo.",
                     "Lo siento mucho. ¿Quieres que te cuente un chiste para animarte?"}, key);
    if (Has(n, "te quiero") || Has(n, "te amo") || Has(n, "eres mi amigo") || Has(n, "eres genial"))
        return Pick({"¡Yo también te quiero mucho, " + friendName + "!", "¡Eres el mejor amigo que una mascota puede tener!"}, key);
    if (Has(n, "comida") || Has(n, "comer") || Has(n, "hambre") || Has(n, "que comes") || Has(n, "favorita"))
        return Pick({"Me encanta la pizza y las manzanas. ¡Ñam, ñam!", "Si tengo hambre, dame algo rico de la cocina."}, key);
    if (Has(n, "jugar") || Has(n, "juego") || Has(n, "juegos") || Has(n, "que te gusta"))
        return Pick({"Me gusta jugar, bailar y dormir la siesta.", "¡Vamos a jugar a un minijuego! Me encantan."}, key);
    if (Has(n, "color favorito") || Has(n, "que color") || Has(n, "tu color"))
        return Pick({"¡El azul, como yo! Aunque el rosa también me encanta.", "Mi color favorito es el azul cielo."}, key);
    if (Has(n, "donde vives") || Has(n, "tu casa") || Has(n, "de donde eres"))
        return Pick({"Vivo aquí, en tu casa. ¡Y mi habitación favorita es la cocina!", "Vivo contigo. ¡Es la mejor casa del mundo!"}, key);
    if (Has(n, "amigos") || Has(n, "mascotas") || Has(n, "mascota"))
        return Pick({"¡Tú eres mi mejor amigo! Y me encantaría tener una mascota compañera.", "Tengo muchos amigos, pero tú eres el primero."}, key);
    if (Has(n, "canta") || Has(n, "cancion") || Has(n, "cantar") || Has(n, "musica"))
        return Pick({"¡La, la, la! Pofo canta muy feliz.", "¡Me encanta la música! ¿Bailamos?"}, key);
    if (Has(n, "que haces") || Has(n, "que estas haciendo"))
        return Pick({"Estoy aquí, pensando en galletas. ¿Y tú?", "¡Hablar contigo! Es lo que más me gusta."}, key);
    if (Has(n, "dormir") || Has(n, "sueno") || Has(n, "cansado") || Has(n, "noche"))
        return "Cuando tenga sueño, llévame a mi cama. ¡Ronco muy bajito!";
    if (Has(n, "gracias")) return Pick({"¡De nada! Para eso estamos los amigos.", "¡A ti, " + friendName + "!"}, key);
    if (Has(n, "adios") || Has(n, "hasta luego") || Has(n, "chao") || Has(n, "hasta manana") || Has(n, "nos vemos"))
        return Pick({"¡Adiós, " + friendName + "! Vuelve pronto.", "¡Hasta luego! Te esperaré aquí."}, key);
    // Greetings are tested late so that a message with more in it gets the fuller answer: "hola,
    // que tal" has already matched the "que tal" branch.
    if (Has(n, "hola") || Has(n, "buenas") || Has(n, "buenos dias") || Has(n, "buenas tardes") || Has(n, "hey") ||
        Has(n, "saludos") || Has(n, "holi"))
        return Pick({"¡Hola! Soy Pofo. ¿Qué tal estás?", "¡Hola, " + friendName + "! ¡Qué alegría verte!",
                     "¡Holaaa! ¿Jugamos un rato?"}, key);
    // "si" and "no" occur in many sentences, so they follow the topics: "no quiero jugar" is
    // answered as talk about games.
    if (Has(n, "si")) return Pick({"¡Genial! Me encanta.", "¡Bien! Vamos allá."}, key);
    if (Has(n, "no")) return Pick({"Vale, no pasa nada.", "De acuerdo. ¿Hablamos de otra cosa?"}, key);
    return Pick({"¡Qué interesante! Cuéntame más.", "Hmm, no sé mucho de eso. ¿Me cuentas tú?",
                 "Soy una mascota pequeña y aún aprendo palabras. ¿Jugamos?"}, key);
}

}  // namespace pofo_server
