#pragma once
// A Dialogs implementation that answers from a script and records what was
// shown. Used by tests to drive screens without a user.
#include "platform/dialogs.h"

#include <QList>
#include <QMap>
#include <deque>
#include <functional>

namespace korv {

class DialogsRoteirizados : public Dialogs {
public:
    struct Registro {
        QString tipo;     // "msg", "input", "open", "save", "printer", "modal", "show"
        Mensagem mensagem;  // for "msg"; texto holds the prompt or screen name otherwise
    };

    DialogsRoteirizados();
    ~DialogsRoteirizados() override;

    // Answers used in order; when they run out a box gets its first button
    // (Ok or Yes) and an input box gets its default with ok true.
    void responder(Resposta r) { respostas.push_back(r); }
    void digitar(const QString &texto) { entradas.push_back(texto); }
    void arquivo(const QString &caminho) { arquivos.push_back(caminho); }
    // Called when a screen of that object name is shown modally; without a
    // handler the screen is shown and the call returns at once.
    void aoAbrir(const QString &nomeTela, std::function<int(QDialog *)> f) { modais[nomeTela] = std::move(f); }

    QList<Registro> registros;
    QStringList textos() const;  // the texts of the message boxes, in order
    const Mensagem *ultima() const;
    void limpar() { registros.clear(); }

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

    std::deque<Resposta> respostas;
    std::deque<QString> entradas;
    std::deque<QString> arquivos;
    QString impressora;
    int copias = 1;  // copies answered by the printer dialog
    QMap<QString, std::function<int(QDialog *)>> modais;
};

}  // namespace korv
