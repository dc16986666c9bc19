#include "address/componentes_endereco.h"

#include "core/banco.h"
#include "ui/tela.h"

namespace korv {

// ---- State -> city -> neighbourhood ---------------------------------------------

CascataEndereco::CascataEndereco(QComboBox *estado, QComboBox *cidade, QComboBox *bairro, QObject *parent)
    : QObject(parent), m_estado(estado), m_cidade(cidade), m_bairro(bairro) {
    // The lists are read on a pick: a failure goes to the screen's report.
    ligar(this, m_estado, &QComboBox::activated, this, [this](int) { escolherEstado(m_estado->currentText()); });
    ligar(this, m_cidade, &QComboBox::activated, this, [this](int) { escolherCidade(m_cidade->currentText()); });
    if (m_bairro)
        ligar(this, m_bairro, &QComboBox::activated, this, [this](int) { escolherBairro(m_bairro->currentText()); });
}

static void encher(QComboBox *cmb, QSqlQuery q) {
    QStringList l;
    while (q.next())
        if (!q.value(0).isNull()) l << q.value(0).toString();
    cmb->clear();
    cmb->addItems(l);
    cmb->setCurrentIndex(-1);
    cmb->setEditText(QString());
}

void CascataEndereco::carregarEstados() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    encher(m_estado, c.executar(QStringLiteral("SELECT ESTADO FROM ZTR_UF WHERE SIT_REG = 'E' ORDER BY ESTADO")));
}

void CascataEndereco::escolherEstado(const QString &estado) {
    if (estado.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QSqlQuery q = c.executar(QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE ESTADO = ? ORDER BY cUF"), {estado});
    if (q.next()) {
        LBLCUF = q.value(0).toString();
        LBLUF = q.value(1).toString();
    }
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
    if (LBLCUF.isEmpty()) {
        m_cidade->clear();
    } else {
        encher(m_cidade, c.executar(QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE cUF = ? AND SIT_REG = 'E' "
                                                   "ORDER BY CIDADE"),
                                    {LBLCUF.toLongLong()}));
    }
    if (m_bairro) {
        m_bairro->clear();
        m_bairro->setEditText(QString());
    }
    emit estadoEscolhido();
}

void CascataEndereco::escolherCidade(const QString &cidade) {
    if (cidade.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    // Within the chosen state: many city names repeat across states.
    QSqlQuery q = LBLCUF.isEmpty()
                      ? c.executar(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE 1 = 0"))
                      : c.executar(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE CIDADE = ? AND cUF = ? "
                                                  "ORDER BY cMun"),
                                   {cidade, LBLCUF.toLongLong()});
    LBLCMUN = q.next() ? q.value(0).toString() : QStringLiteral("0");
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
    if (m_bairro) recarregarBairros();
    emit cidadeEscolhida();
}

void CascataEndereco::recarregarBairros() {
    if (!m_bairro) return;
    if (LBLCMUN.isEmpty()) {
        m_bairro->clear();
        return;
    }
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    encher(m_bairro, c.executar(QStringLiteral("SELECT BAIRRO FROM ZTR_BAIRRO WHERE cMun = ? AND SIT_REG = 'E' "
                                               "ORDER BY BAIRRO"),
                                {LBLCMUN.toLongLong()}));
}

void CascataEndereco::escolherBairro(const QString &bairro) {
    if (bairro.isEmpty() || LBLCMUN.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    QSqlQuery q = c.executar(QStringLiteral("SELECT B.cBAIRRO, R.cREGIAO, R.REGIAO FROM ZTR_BAIRRO B "
                                            "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
                                            "WHERE B.BAIRRO = ? AND B.cMun = ? "
                                            "ORDER BY CASE WHEN B.SIT_REG = 'E' THEN 0 ELSE 1 END, B.cBAIRRO"),
                             {bairro, LBLCMUN.toLongLong()});
    if (q.next()) {
        LBLCODBAIRRO = q.value(0).toString();
        cREGIAO = q.value(1).isNull() ? QString() : q.value(1).toString();
        REGIAO = q.value(2).isNull() ? QString() : q.value(2).toString();
    } else {
        LBLCODBAIRRO = QStringLiteral("0");
    }
    emit bairroEscolhido();
}

void CascataEndereco::mostrar(const QString &estado, const QString &cidade, const QString &bairro) {
    m_estado->setEditText(estado);
    m_cidade->setEditText(cidade);
    if (m_bairro) m_bairro->setEditText(bairro);
}

void CascataEndereco::limpar() {
    for (QComboBox *b : {m_estado, m_cidade, m_bairro})
        if (b) {
            b->setCurrentIndex(-1);
            b->setEditText(QString());
        }
    LBLCUF.clear();
    LBLUF.clear();
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
}

}  // namespace korv
