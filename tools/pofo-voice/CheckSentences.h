/*
 * Supplies a fixed list of Spanish test texts in the form that MatchSentences takes.
 */
#pragma once
// Ten Spanish sentences of similar length for the intelligibility comparison.
#include <string>
#include <vector>

namespace pofo_voice {

// Builds a new vector on each call. Order matters to MatchSentences, which identifies a sentence
// by its index.
inline std::vector<std::string> CheckSentences() {
    return {"Hola, me llamo Pofo y vivo en una casa.",
            "¿Quieres jugar conmigo en el jardín?",
            "Mañana vamos a comer pizza con queso.",
            "El perro duerme debajo de la mesa.",
            "Tengo mucha hambre, dame una manzana.",
            "Los pájaros cantan por la mañana.",
            "Me gusta bailar cuando suena la música.",
            "Hoy hace sol y el cielo está azul.",
            "Mi color favorito es el verde.",
            "Gracias por cuidarme todos los días."};
}

}  // namespace pofo_voice
