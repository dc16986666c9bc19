/*
 * Stands in for the user: each dialog call is logged in registros and then answered from what the
 * script queued beforehand. Message answers, typed texts and file paths have separate queues, each
 * used from the front, while modal screens are matched by object name to a handler. The object
 * installs itself through setDialogs() for its lifetime, and its destructor passes null rather
 * than an earlier implementation.
 */
#include "platform/scripted_dialogs.h"

#include "platform/acao_usuario.h"

#include <QDialog>

namespace korv {

DialogsRoteirizados::DialogsRoteirizados() { setDialogs(this); }
DialogsRoteirizados::~DialogsRoteirizados() { setDialogs(nullptr); }

QStringList DialogsRoteirizados::textos() const {
    QStringList l;
    for (const auto &r : registros)
        if (r.tipo == QLatin1String("msg")) l << r.mensagem.texto;
    return l;
}

// The pointer leads into registros, so use it before the next dialog call or limpar().
const Mensagem *DialogsRoteirizados::ultima() const {
    for (auto it = registros.crbegin(); it != registros.crend(); ++it)
        if (it->tipo == QLatin1String("msg")) return &it->mensagem;
    return nullptr;
}

Resposta DialogsRoteirizados::mensagem(const Mensagem &m) {
    registros.append({QStringLiteral("msg"), m});
    // A queued answer is returned as it is, without a check that the box has such a button.
    if (!respostas.empty()) {
        Resposta r = respostas.front();
        respostas.pop_front();
        return r;
    }
    switch (m.botoes) {
    case Botoes::SimNao:
    case Botoes::SimNaoCancelar: return Resposta::Sim;
    case Botoes::AbortarRepetirIgnorar: return Resposta::Abortar;
    case Botoes::RepetirCancelar: return Resposta::Repetir;
    default: return Resposta::Ok;
    }
}

QString DialogsRoteirizados::entrada(const QString &prompt, const QString &titulo,
                                     const QString &padrao, bool *ok) {
    registros.append({QStringLiteral("input"), Mensagem{prompt, Botoes::OkCancelar, Icone::Nenhum, titulo}});
    if (ok) *ok = true;
    if (!entradas.empty()) {
        QString r = entradas.front();
        entradas.pop_front();
        // A queued null QString plays the Cancel button; an empty but non-null text is a confirmed
        // empty input.
        if (r.isNull() && ok) *ok = false;
        return r;
    }
    return padrao;
}

QString DialogsRoteirizados::abrirArquivo(const QString &titulo, const QString &, const QString &) {
    registros.append({QStringLiteral("open"), Mensagem{titulo, Botoes::Ok, Icone::Nenhum, QString()}});
    if (arquivos.empty()) return QString();
    QString r = arquivos.front();
    arquivos.pop_front();
    return r;
}

QString DialogsRoteirizados::salvarArquivo(const QString &titulo, const QString &p, const QString &f) {
    registros.append({QStringLiteral("save"), Mensagem{titulo, Botoes::Ok, Icone::Nenhum, QString()}});
    // The path comes from the same queue as for opening, and one save leaves two records, "save"
    // and then "open".
    return abrirArquivo(titulo, p, f);
}

QString DialogsRoteirizados::escolherImpressora(const QString &atual, int *c) {
    registros.append({QStringLiteral("printer"), Mensagem{atual, Botoes::Ok, Icone::Nenhum, QString()}});
    if (c) *c = copias;
    return impressora;
}

int DialogsRoteirizados::mostrarModal(QDialog *tela) {
    registros.append({QStringLiteral("modal"), Mensagem{tela->objectName(), Botoes::Ok, Icone::Nenhum, QString()}});
    auto it = modais.find(tela->objectName());
    if (it != modais.end()) {
        // What the script does on the screen stands for the user's actions
        // in its own event loop.
        const LacoAninhado laco;
        return it.value()(tela);
    }
    tela->show();
    // Zero equals QDialog::Rejected, so the caller sees a cancelled screen although it is still
    // showing.
    return 0;
}

void DialogsRoteirizados::mostrar(QDialog *tela) {
    registros.append({QStringLiteral("show"), Mensagem{tela->objectName(), Botoes::Ok, Icone::Nenhum, QString()}});
    tela->show();
}

}  // namespace korv
