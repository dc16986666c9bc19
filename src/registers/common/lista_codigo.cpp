/*
 * Keeps a combo of names and the screen's code string in step: a pick or a displayed record sets
 * the code, and saving writes it to the main row. The code string belongs to the caller and is
 * held by reference, so it must outlive this block.
 */
#include "registers/common/lista_codigo.h"

#include "core/banco.h"
#include "registers/common/cadastro_servicos.h"

namespace korv {

BlocoListaCodigo::BlocoListaCodigo(TelaEntidade &tela, QComboBox *lista, QString &codigo, const ListaComCodigo &def)
    : QObject(&tela), m_tela(tela), m_lista(lista), m_codigo(codigo), m_def(def) {
    connect(m_lista, &QComboBox::activated, this, [this] { m_tela.rotina(m_def.rotina, [this] { escolhido(); }); });
}

void BlocoListaCodigo::escolhido() {
    if (m_lista->currentText().isEmpty()) return;
    m_codigo = QString::number(codigoEscolhidoOuPorNome(m_lista, m_def.tabela, m_def.colunaNome, m_def.colunaCodigo));
}

void BlocoListaCodigo::blocoLimpar() {
    if (!m_tela.limpeza().limpa(m_lista->objectName())) return;
    m_lista->setCurrentIndex(-1);
    m_codigo.clear();
}

void BlocoListaCodigo::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(m_lista, m_def.tabela, m_def.colunaNome, m_def.colunaCodigo);
    m_lista->setCurrentIndex(-1);
    m_codigo.clear();
}

// The combo is not reset here when there is no name to show, so it must have been emptied before,
// as blocoCarregarCombos does.
void BlocoListaCodigo::blocoDoRegistro(const RegistroEntidade &r) {
    const QString codigo = r.texto(m_def.coluna);
    m_oculto = QVariant();
    m_codigo.clear();
    if (codigo.isEmpty()) return;
    const QVariant nome = banco(QStringLiteral("KORVANDE"))
                              .escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                           .arg(m_def.colunaNome, m_def.tabela, m_def.colunaCodigo),
                                       {codigo.toLongLong()});
    if (nome.isValid() && !nome.isNull()) {
        m_codigo = codigo;
        m_lista->setCurrentText(nome.toString());
    } else {
        // With a stored code 7 that the table lacks, the list shows nothing and m_codigo stays
        // empty, but 7 is remembered together with the key of the record shown.
        m_oculto = codigo.toLongLong();
        m_crsOculto = m_tela.LBLCRS.toLongLong();
    }
}

void BlocoListaCodigo::blocoParaRegistro(RegistroEntidade &r) {
    // The remembered code counts only for the same record and never for an include; otherwise one
    // record's code could pass into another.
    const bool mesmo = m_oculto.isValid() && m_tela.LBLCRS.toLongLong() == m_crsOculto &&
                       !m_tela.perfil().ehInclusao(m_tela.operacaoDaGravacao());
    r.definir(m_def.coluna, m_codigo.isEmpty() && mesmo ? m_oculto : numeroOuNulo(m_codigo));
}

}  // namespace korv
