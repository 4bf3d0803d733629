#pragma once

// For GUI tests only: a data folder in which every name and text a user makes holds letters
// beyond ASCII ("é", "ü", "ñ", "—", curly quotes, "€"), made through the program's own stores.
// "½" has no Mac Roman form, so no typed name holds it: it stands in the name of a document
// file and in the texts of the UTF-8 files (a document, an e-book); names take "°" instead.

#include "support/TempDir.h"

#include <string>
#include <vector>

namespace lumtest::accented {

inline constexpr char kUser[] = "Zoë Núñez";
inline constexpr char kUserPassword[] = "contraseña";
inline constexpr char kClass[] = "Clase “Año” °";
inline constexpr char kTestSet[] = "Café — Lecturas";
inline constexpr char kStory[] = "Crème brûlée °";
inline constexpr char kStoryText[] = "La “crème” de la tarde — un café, ° pan y müsli.\n"
                                     "Señor Núñez leyó el cuento en voz baja.\n";
inline constexpr char kQuestion[] = "¿Qué tomó el señor Núñez — café o té?";
inline constexpr char kRightChoice[] = "“Crème” y café";
inline constexpr char kWrongChoice[] = "Té con ° limón";
inline constexpr char kDrillTextSet[] = "Ejercicios “ñ”";
inline constexpr char kDrillText[] = "Café";
inline constexpr char kDrillTextWords[] = "Él leyó “Café” — ° página de Müller, señor.\n";
inline constexpr char kOptionSet[] = "Opciones — Año";
inline constexpr char kOption[] = "Rápido “ü” €";
inline constexpr char kDrillSet[] = "Übungen ñ";
inline constexpr char kDrill[] = "Mañana — °";
inline constexpr char kGameText[] = "Palabras “ñ” € °";
// Only the built-in themes are offered (in their fixed order), so the set and course carry the
// accents.
inline constexpr char kCourseTheme[] = "General";
inline constexpr char kCourseSet[] = "Nivel °";
inline constexpr char kCourse[] = "Curso “é”";
inline constexpr char kTipsFile[] = "Consejos é.txt";
inline constexpr char kTipsTitle[] = "Bienvenida — “señal”";
inline constexpr char kBookMark[] = "Señal “uno” €";
inline constexpr char kDocument[] = "Notas de Zoë — ½.txt";
inline constexpr char kBook[] = "Cuentos de Müller — °";
/// The text of the UTF-8 files: a document the user opened and an e-book.
inline constexpr char kUtf8Text[] = "Zoë leyó ½ página — “¡olé!” 読\n";
inline constexpr char kBookTopic[] = "Fábulas “é”";

/// The game text kGameText of each game (1 to 5) as typed: words in lines of four and of
/// five, sets of four and of six in double quotes, and words to find.
std::string gameText(int game);

/// The names above that some window lists or shows before anything in it is chosen.
std::vector<std::string> shownNames();

/// Lays out the folders the stores write in, with an empty e-book list, as a first start
/// leaves them, for makeContent.
void layOutFolders(const TempDataFolder& data);

/// Makes the content in the data folder through the stores, with the administrator logged on
/// (custom options take the current user's options, bookmarks and scores are the user's):
/// the user, a class holding it, a test set with a story and its quiz, a drill text set and
/// text, a custom option set and option, a drill set whose drill runs that text with that
/// option, a game text of each game, a course theme, set, course and tips file, a bookmark
/// and a recent document in an accented file, an e-book, and results of both kinds of test.
/// Fails the running test (gtest assertions) when a store refuses.
void makeContent(const TempDataFolder& data);

} // namespace lumtest::accented
