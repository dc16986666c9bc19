#include "registers/common/desligamento.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/campo_data.h"
#include "ui/kit.h"

#include <QBoxLayout>

namespace korv {

void desligarRegistro(Conexao &c, const PerfilCadastro &p, const RegistroEntidade &lido, const QDate &fim,
                      const std::function<void(int, const char *)> &etapa) {
    // A record another station deleted since it was shown refuses the
    // dismissal: nothing is written into the removed row, nor to its users.
    LinhaCarregada linha(p.tabela, {QStringLiteral("CRS")}, {lido.crs}, lido.lidos);
    linha.soLinhaViva();
    gravarAlteracao(c, linha, {{p.desligamento.colunaFim, fim}, {QStringLiteral("SPS"), p.desligamento.status}});
    if (etapa) etapa(p.numero(QStringLiteral("GRAVAR_SIS_SRS_USUARIO")), "GRAVAR_SIS_SRS_USUARIO");
    c.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE cRS = ? AND IDtRS = ?"), {lido.crs, p.idtRS});
}

BlocoDesligamento::BlocoDesligamento(TelaEntidade &tela, int pagina) : QObject(&tela), m_tela(tela), m_pagina(pagina) {
    const DesligamentoCadastro &d = tela.perfil().desligamento;
    auto *pg = new QWidget(tela.TABGERAL);
    auto *vp = new QVBoxLayout(pg);
    FRADESLIGAMENTO = new QGroupBox(d.quadro, pg);
    FRADESLIGAMENTO->setObjectName(QStringLiteral("FRADESLIGAMENTO"));
    auto *hd = new QHBoxLayout(FRADESLIGAMENTO);
    MSKDESLIG = kit::mascara(FRADESLIGAMENTO, "MSKDESLIG", {.mascara = QStringLiteral("##/##/####")});
    hd->addWidget(new QLabel(d.rotuloData, FRADESLIGAMENTO));
    hd->addWidget(MSKDESLIG);
    hd->addStretch();
    vp->addWidget(FRADESLIGAMENTO);
    vp->addStretch();
    tela.TABGERAL->insertTab(pagina, pg, d.aba);
    regraTeclas(MSKDESLIG, soDigitos);

    BTDESLIGAR = new QPushButton(QStringLiteral("Desligar"), &tela);
    BTDESLIGAR->setObjectName(QStringLiteral("BTDESLIGAR"));
    tela.porNaBarra(BTDESLIGAR, tela.BtSalvar);
    connect(BTDESLIGAR, &QPushButton::clicked, this, [this] { BTDESLIGAR_Click(); });
}

bool BlocoDesligamento::desligando() const {
    const qint32 op = m_tela.perfil().operacoes.desligar;
    return op && m_tela.LBLPSE.toInt() == op;
}

void BlocoDesligamento::BTDESLIGAR_Click() {
    m_tela.rotina("BTDESLIGAR_Click", [this] {
        m_tela.LBLPROCESSO = QStringLiteral("ENCERRAR_DESLIGAR");
        m_tela.INICIAR_TELA();
    });
}

// A dismissal needs its date, and a real one.
void BlocoDesligamento::CONSISTE() {
    FLAG_CONSISTE.clear();
    if (!dataDaMascara(MSKDESLIG).isValid()) {
        MsgBox(m_tela.perfil().desligamento.mensagemSemData);
        m_tela.falha(MSKDESLIG, m_pagina);
    }
}

// The record's end and the end of its users, together, guarded by the
// record as shown: an end or a status another station saved since refuses
// the dismissal, nothing written.
void BlocoDesligamento::GRAVAR() {
    const PerfilCadastro &p = m_tela.perfil();
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    RegistroEntidade lido = m_tela.registro();
    if (lido.crs != m_tela.LBLCRS.toLongLong()) {
        // Not the record on display: nothing loaded to guard by.
        lido = RegistroEntidade();
        lido.crs = m_tela.LBLCRS.toLongLong();
    }
    const QByteArray nome = p.nomeRecordado(QStringLiteral("GRAVAR")).toUtf8();
    m_tela.gravarNumaTransacao(c, p.numero(QStringLiteral("GRAVAR")), nome.constData(), [&](const auto &etapa) {
        desligarRegistro(c, p, lido, dataDaMascara(MSKDESLIG), etapa);
    });
}

void BlocoDesligamento::blocoLimpar() {
    if (m_tela.limpeza().limpa(QStringLiteral("MSKDESLIG"))) MSKDESLIG->setMaskText(MSKDESLIG->textoVazio());
}

void BlocoDesligamento::blocoMostrarObjetos() {
    m_tela.TABGERAL->setTabVisible(m_pagina, false);
    FRADESLIGAMENTO->hide();
    if (m_tela.modoEh({"SEL"}) && desligando()) BTDESLIGAR->show();
    if (!m_tela.modoEh({"SEL", "ENCERRAR_DESLIGAR"})) return;
    // The page: open for the date, or locked once dismissed.
    const bool desligado = m_tela.LBLSPS == QString::number(m_tela.perfil().desligamento.status);
    if (m_tela.modoEh({"ENCERRAR_DESLIGAR"}) || desligado) {
        m_tela.TABGERAL->setTabVisible(m_pagina, true);
        FRADESLIGAMENTO->show();
        FRADESLIGAMENTO->setEnabled(!desligado);
    }
}

void BlocoDesligamento::blocoDoRegistro(const RegistroEntidade &r) {
    mostrarData(MSKDESLIG, r.valor(m_tela.perfil().desligamento.colunaFim));
}

}  // namespace korv
