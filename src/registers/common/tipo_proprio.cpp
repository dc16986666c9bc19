#include "registers/common/tipo_proprio.h"

#include "core/banco.h"
#include "core/texto.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/tipo_proprio_dados.h"

namespace korv {

void usarTipoProprio(PerfilCadastro &p, const QString &rotulo, const QString &mensagem) {
    p.especieNoCadastro = false;
    p.tabelaEspecie.clear();
    p.idcRSFixo = 1;
    p.cadastroNovo.clear();
    p.classeNova.clear();
    p.inscricao = PoliticaInscricao::ParDeOpcoes;
    p.indicadorIE = false;
    p.textos.rotuloCadastro = rotulo;
    p.textos.tipoCadastro = mensagem;
}

void operacoesPorTexto(PerfilCadastro &p, const QVector<QPair<qint32, QString>> &processos) {
    OperacoesCadastro &o = p.operacoes;
    o.porTexto = true;
    o.textoIncluir = processos.value(0).second;
    o.textoConsultar = processos.value(1).second;
    o.textoManutencao = processos.value(2).second;
}

BlocoTipoProprio::BlocoTipoProprio(TelaEntidade &tela, TipoProprio tipo) : m_tela(tela), m_tipo(std::move(tipo)) {
    if (!m_tipo.nomeCombo.isEmpty()) m_tela.CMBCADASTRO->setObjectName(m_tipo.nomeCombo);
    // A list that takes typing: a typed text is only a text, as on the
    // member's other such lists.
    if (m_tipo.digitadoSemCodigo) {
        aceitarDigitacao(m_tela.CMBCADASTRO);
        if (!temRegraTeclas(m_tela.CMBCADASTRO)) regraTeclas(m_tela.CMBCADASTRO, qualquer);
    }
    // After the shared handler of the combo, which sets the kind and the entity type.
    QObject::connect(m_tela.CMBCADASTRO, &QComboBox::activated, &m_tela, [this](int) {
        m_tela.rotina("CMBCADASTRO_Click", [this] { escolhido(); });
    });
}

void BlocoTipoProprio::blocoLimpar() {
    if (m_tela.limpeza().limpa(QStringLiteral("CMBCADASTRO"), m_tela.CMBCADASTRO->objectName())) {
        codigo.clear();
        m_nomeDoCodigo.clear();
        m_codigoOculto.clear();
    }
}

void BlocoTipoProprio::escolhido() {
    const QString nome = m_tela.CMBCADASTRO->currentText();
    if (nome.isEmpty()) return;
    codigo = QString::number(servicos::BUSCAR_CODIGO(nome, m_tipo.tabela, m_tipo.colunaNome, m_tipo.colunaCodigo));
    m_nomeDoCodigo = nome;
    m_codigoOculto.clear();
    if (aoEscolher) aoEscolher();
}

void BlocoTipoProprio::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(m_tela.CMBCADASTRO, m_tipo.tabela, m_tipo.colunaNome);
    m_tela.CMBCADASTRO->setCurrentIndex(-1);
    // The type refilled chooses none: no code stays behind it.
    codigo.clear();
    m_nomeDoCodigo.clear();
    m_codigoOculto.clear();
    // The class is chosen from the profile's classes, not through a kind.
    m_tela.CMBCLASSE->clear();
    m_tela.CMBCLASSE->addItems(m_tela.perfil().classes);
    m_tela.CMBCLASSE->setCurrentIndex(-1);
}

void BlocoTipoProprio::blocoParaRegistro(RegistroEntidade &r) {
    // A type typed over the one picked has no code of its own until it is
    // picked: the code of the one before is not saved under a name the
    // screen no longer shows.
    if (m_tipo.digitadoSemCodigo && m_tela.CMBCADASTRO->currentText() != m_nomeDoCodigo) codigo.clear();
    // No type chosen (or typed without its code): the register combo's check refuses the save.
    if (codigo.isEmpty()) r.definir(QStringLiteral("IDcRS"), QVariant(), false);
    const bool nadaEscolhido = codigo.isEmpty() && m_tela.CMBCADASTRO->currentText().isEmpty();
    r.definir(m_tipo.coluna, numeroOuNulo(nadaEscolhido && !m_codigoOculto.isEmpty() ? m_codigoOculto : codigo),
              m_tipo.naAlteracao);
}

void BlocoTipoProprio::blocoDoRegistro(const RegistroEntidade &r) {
    codigo = r.texto(m_tipo.coluna);
    const QVariant nome =
        codigo.isEmpty() ? QVariant()
                         : nomeDoTipoProprio(banco(QStringLiteral("KORVANDE")), m_tipo.tabela, m_tipo.colunaNome,
                                             m_tipo.colunaCodigo, codigo.toLongLong());
    m_codigoOculto.clear();
    if (m_tipo.codigoDaTabela && !codigo.isEmpty() &&
        !tipoProprioExiste(banco(QStringLiteral("KORVANDE")), m_tipo.tabela, m_tipo.colunaCodigo, codigo.toLongLong())) {
        m_codigoOculto = codigo;
        codigo.clear();
    }
    m_tela.CMBCADASTRO->setCurrentText(nome.toString());
    m_nomeDoCodigo = m_tela.CMBCADASTRO->currentText();
}

}  // namespace korv
