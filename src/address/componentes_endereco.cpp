/*
 * Drives three linked combo boxes, where picking a state lists its cities and picking a city lists
 * its neighbourhoods. Each pick turns the shown name into a code kept as text, clears the codes
 * below it, refills the next list and then emits a signal, so listeners see the new state. A later
 * step relies on the code stored by the one before. The neighbourhood combo is optional.
 */
#include "address/componentes_endereco.h"

#include "address/componentes_endereco_dados.h"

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

// Qt selects the first item added to an empty combo, so the selection and text are reset to leave
// nothing chosen. The cascade listens to activated, which only user picks emit, so filling a list
// does not start another step.
static void encher(QComboBox *cmb, const QStringList &l) {
    cmb->clear();
    cmb->addItems(l);
    cmb->setCurrentIndex(-1);
    cmb->setEditText(QString());
}

void CascataEndereco::carregarEstados() { encher(m_estado, listarEstados(banco(QStringLiteral("KORVANDE")))); }

void CascataEndereco::escolherEstado(const QString &estado) {
    if (estado.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    if (const auto uf = lerUf(c, estado)) {
        LBLCUF = uf->cUF;
        LBLUF = uf->UF;
    }
    LBLCMUN.clear();
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
    if (LBLCUF.isEmpty())
        m_cidade->clear();
    else
        encher(m_cidade, listarCidades(c, LBLCUF.toLongLong()));
    // When the old neighbourhood list is kept, its code has still been cleared above, so the
    // neighbourhood must be picked again to get one.
    if (m_bairro && !m_manterBairro) {
        m_bairro->clear();
        m_bairro->setEditText(QString());
    }
    emit estadoEscolhido();
}

void CascataEndereco::escolherCidade(const QString &cidade) {
    if (cidade.isEmpty()) return;
    // Within the chosen state: many city names repeat across states.
    LBLCMUN = lerMunicipio(banco(QStringLiteral("KORVANDE")), cidade, LBLCUF).value_or(QStringLiteral("0"));
    LBLCODBAIRRO.clear();
    REGIAO.clear();
    cREGIAO.clear();
    if (m_bairro) recarregarBairros();
    emit cidadeEscolhida();
}

void CascataEndereco::recarregarBairros() {
    if (!m_bairro) return;
    // An empty code means no city was picked. A city that was not found holds "0", passes this
    // test and is queried as city 0.
    if (LBLCMUN.isEmpty()) {
        m_bairro->clear();
        return;
    }
    encher(m_bairro, listarBairros(banco(QStringLiteral("KORVANDE")), LBLCMUN.toLongLong()));
}

void CascataEndereco::escolherBairro(const QString &bairro) {
    if (bairro.isEmpty()) return;
    // A neighbourhood kept in the list after a new state is picked before
    // any city: it is found by its name alone.
    if (const auto b = lerBairro(banco(QStringLiteral("KORVANDE")), bairro, LBLCMUN.toLongLong())) {
        LBLCODBAIRRO = b->cBAIRRO;
        cREGIAO = b->cREGIAO;
        REGIAO = b->REGIAO;
    } else {
        LBLCODBAIRRO = QStringLiteral("0");
    }
    emit bairroEscolhido();
}

// Sets texts only: no codes are looked up, no lists are read and no signal is emitted.
void CascataEndereco::mostrar(const QString &estado, const QString &cidade, const QString &bairro) {
    m_estado->setEditText(estado);
    m_cidade->setEditText(cidade);
    if (m_bairro) m_bairro->setEditText(bairro);
}

// Drops the selection and codes but leaves the loaded items in the lists.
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
