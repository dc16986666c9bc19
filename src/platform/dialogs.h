#pragma once
// The one seam through which screens talk to the user outside their own
// widgets: message boxes, input boxes, file and printer dialogs and the
// modal opening of screens. Tests install a scripted implementation.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace korv {

enum class Icone { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class Botoes { Ok, OkCancelar, AbortarRepetirIgnorar, SimNaoCancelar, SimNao, RepetirCancelar };
enum class Resposta { Ok, Cancelar, Abortar, Repetir, Ignorar, Sim, Nao };

// The title shown when a box sets none of its own.
inline const char *const TITULO_PADRAO = "KORVANDE";

struct Mensagem {
    QString texto;
    Botoes botoes = Botoes::Ok;
    Icone icone = Icone::Nenhum;
    QString titulo;  // empty: TITULO_PADRAO
};

// The repair runner's question, whose "Sim" rewrites other modules' rows:
// its default button (the one Enter presses) is "Não". Every other Yes/No
// question has "Sim" as its default, as the system's questions give it.
bool perguntaDestrutiva(const Mensagem &m);
// The answer of a box's default button.
Resposta respostaPadrao(const Mensagem &m);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Resposta mensagem(const Mensagem &m) = 0;
    // Input box: returns the typed text; *ok false when the user cancelled.
    virtual QString entrada(const QString &prompt, const QString &titulo,
                            const QString &padrao, bool *ok) = 0;
    virtual QString abrirArquivo(const QString &titulo, const QString &pasta,
                                 const QString &filtro) = 0;
    virtual QString salvarArquivo(const QString &titulo, const QString &pasta,
                                  const QString &filtro) = 0;
    // Printer dialog: the chosen device name, empty when cancelled; the
    // number of copies chosen goes to *copias when given.
    virtual QString escolherImpressora(const QString &atual, int *copias = nullptr) = 0;
    // Shows a screen modally; returns its result code.
    virtual int mostrarModal(QDialog *tela) = 0;
    // Shows a screen without waiting for it.
    virtual void mostrar(QDialog *tela) = 0;
};

// Loads Qt's own Brazilian Portuguese texts ("Sim", "Não", "Cancelar" and
// the standard dialogs); false when the translation file is missing.
bool instalarTraducaoQt();

Dialogs &dialogs();
// Installs another implementation (tests); nullptr restores the real one.
void setDialogs(Dialogs *d);

// MsgBox in the system's form.
Resposta MsgBox(const QString &texto, Botoes botoes = Botoes::Ok,
                Icone icone = Icone::Nenhum, const QString &titulo = QString());
QString InputBox(const QString &prompt, const QString &titulo = QString(),
                 const QString &padrao = QString(), bool *ok = nullptr);

// The widget-backed implementation used by the program.
class DialogsReais : public Dialogs {
public:
    Resposta mensagem(const Mensagem &m) override;
    QString entrada(const QString &prompt, const QString &titulo,
                    const QString &padrao, bool *ok) override;
    QString abrirArquivo(const QString &titulo, const QString &pasta,
                         const QString &filtro) override;
    QString salvarArquivo(const QString &titulo, const QString &pasta,
                          const QString &filtro) override;
    QString escolherImpressora(const QString &atual, int *copias = nullptr) override;
    int mostrarModal(QDialog *tela) override;
    void mostrar(QDialog *tela) override;
};

}  // namespace korv
