// The card administrator: its profile on the legal-entity template and its own block.
#include "registers/administradora/administradora.h"

#include "core/banco.h"
#include "core/globais.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>

namespace korv {

namespace {

const QString kTipos = QStringLiteral("SIS_RS_ADMINISTRADORA_IDTIPO");
const QString kNomesTipos = QStringLiteral("sis_rs_administradora_tipo");
const QString kIncluir = QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
const QString kConsultar = QStringLiteral("CRS12-CONSULTAR ADMINISTRADORA");

}  // namespace

const PerfilCadastro &perfilAdministradora() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p =
            modeloJuridico(9, 209, "SIS_FRMCADASTRO_ADMINISTRADORA", "CADASTRO ADMINISTRADORA", 30, 43, 56);
        p.tituloDesenho = QStringLiteral("CADASTRO DE ADMINISTRADORA");
        p.prefixoErro = QStringLiteral("S209");
        p.formatoLocal = FormatoLocal::Compacto;
        p.ajudaDaTabela = true;
        // The register combo lists the administrator types; every record is of kind 1 and type 9.
        p.tabelaEspecie.clear();
        p.especieNoCadastro = false;
        p.idcRSFixo = 1;
        // Always a company: no class, CPF, RG nor IE indicator; the IE typed or exempt.
        p.documentos = ModeloDocumento::Empresa;
        p.classes = {QStringLiteral("PESSOA JURIDICA")};
        p.inscricao = PoliticaInscricao::ParDeOpcoes;
        p.indicadorIE = false;
        // The administrator keeps no status and no date of its last change.
        p.status.gravado = false;
        TextosCadastro &t = p.textos;
        t.dataAtualizadaNaAlteracao = false;
        t.dataAtualizadaNaInclusao = false;
        // The include stamps its time and user only: no date of entry nor of the last contact.
        t.dataCadastroNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DE ADMINISTRADORA - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA "
            "ADMINISTRADORA ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS  OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE "
            "INCLUIR UM NOVO CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.abaOutros = QStringLiteral("OUTROS");
        // Enter in the site shows the "OUTROS" page; the focus stays.
        p.caixas.insert(QStringLiteral("TXTSITE"), {FiltroTexto::SemVirgula, QString(), 3});
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.quadroOutros = QStringLiteral("OUTROS");
        t.rotuloCadastro = QStringLiteral("TIPO DE ADMINISTRADORA");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DA ADMINISTRADORA 60 caracteres");
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        t.tipoCadastro = QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ADMINISTRADORA");
        // The caption by the opener's context.
        p.titulos = {{QString(), QStringLiteral("CADASTRO DE ADMINISTRADORA")},
                     {QStringLiteral("SUPERVISOR"), QStringLiteral("CADASTRO DE ADMINISTRADORA SUPERVISOR")},
                     {QStringLiteral("DEREC"), QStringLiteral("CADASTRO DE ADMINISTRADORA DEREC")}};
        // The six criteria of the "OUTROS" search, in list order. The state
        // registration keeps the box's length, which only "CODIGO" (20) sets.
        criteriosDoModelo(p, {"CEP", "CNPJ", "CPF", "CODIGO", "FONE", "INSCR.ESTADUAL"});
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"MOSTRAR_OBJETOS", 2}, {"DEFINIR_FORMULARIO", 3},
            {"INICIAR_TELA", 4}, {"CARREGAR_COMBO", 5}, {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 7},
            {"BTCancel_Click", 9}, {"BTCEP_Click", 10}, {"BtAlterar_Click", 12}, {"BTCONSULTA_Click", 13},
            {"BTCONTATO_Click", 14, "BTCONTATO_Click "}, {"btexcluir_Click", 15, "BtExcluir_Click"},
            {"BTSAIR_Click", 17}, {"CONSISTE", 18}, {"BTSALVAR_Click", 19}, {"CMBCOMPLEMENTO_Click", 21},
            {"CmbOpcao_Click", 22}, {"CMBSEL_Click", 23}, {"CMBCADASTRO_Click", 24}, {"GRIDDADOS_Click", 27},
            {"MNU_CEP_Click", 28, "MNU_FRMCACCLI_CEP_Click"}, {"MNU_CONTATO_Click", 29, "MNU_FRMCACCLI_CONTATO_Click"},
            {"MSKCEP_KeyPress", 30}, {"MOSTRAR_CEP", 31}, {"MSKFAX_LostFocus", 35}, {"MSKTELEFONE_LostFocus", 39},
            {"TXTEMAIL_LostFocus", 50}, {"TXTIE_LostFocus", 52}, {"MSKCNPJ_LostFocus", 58},
            {"AJUSTAR_GRIDCONTATO", 59}, {"CARREGAR_GRIDCONTATO", 60, "CARREGA_GRIDCONTATO"},
            {"MOSTRAR_BOTOES", 61}, {"TXTPESQUISA_Change", 63}, {"TXTPESQUISA_KeyPress", 64},
            {"AJUSTAR_GRIDSELRAZAO", 65, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 66, "CARREGAR_GRIDDADOS"},
            {"AJUSTAR_GRIDFONE", 67}, {"CARREGAR_GRIDFONE", 68}, {"AJUSTAR_GRIDCOM", 69}, {"CARREGAR_GRIDCOM", 70},
            {"GRAVAR", 71, "GRAVAR_SIS_RS_ADMINISTRADORA"}, {"BTCOMUNICAÇÃO_Click", 72}, {"BTTELEFONE_Click", 73},
            {"CMBSELPESQUISA_Click", 75}, {"MSKCEP_PESQUISA_KeyPress", 83}});
        p.blocosTela = {[](TelaEntidade &tela) -> BlocoCadastro * { return new BlocoAdministradora(tela); }};
        // Key rules and leave checks of its own.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        return p;
    }();
    return p;
}

BlocoAdministradora::BlocoAdministradora(TelaEntidade &tela) : QObject(&tela), m_tela(tela) {
    setObjectName(QStringLiteral("BlocoAdministradora"));
    // No label name here.
    int linha, coluna, linhas, colunas;
    tela.gradeDados->getItemPosition(tela.gradeDados->indexOf(tela.TXTETIQUETA), &linha, &coluna, &linhas, &colunas);
    if (QLayoutItem *rotulo = tela.gradeDados->itemAtPosition(linha, 0); rotulo && rotulo->widget()) rotulo->widget()->hide();
    tela.TXTETIQUETA->hide();
    // The dates and the reference point on the fourth page.
    tela.adicionarNaPaginaOutros(tela.FRAOUTROS);
    // The pop-up menu: postal codes, contacts, and the condominium item, which does nothing.
    tela.menu->setTitle(QStringLiteral("MENU CLIENTE"));
    const QString menu = tela.perfil().menu;
    for (const char *item : {"CEP", "CONTATO"})
        if (auto *a = tela.menu->findChild<QAction *>(menu + QLatin1Char('_') + QLatin1String(item)))
            a->setObjectName(QStringLiteral("MNU_FRMCACCLI_") + QLatin1String(item));
    tela.menu->addAction(QStringLiteral("CADASTRO CONDOMINIO"))->setObjectName(QStringLiteral("MNU_FRMCACCLI_CONDOMINIO"));
    connect(tela.CMBCADASTRO, &QComboBox::activated, this,
            [this](int) { m_tela.rotina("CMBCADASTRO_Click", [this] { CMBCADASTRO_Click(); }); });
    // The type opens the include: Enter on it goes on to the name, where
    // what is typed next belongs.
    regraTeclas(tela.CMBCADASTRO, [this](int k) {
        if (k == 13 && m_tela.TXTNOMECLIENTE->isEnabled() && m_tela.TXTNOMECLIENTE->isVisibleTo(&m_tela))
            m_tela.TXTNOMECLIENTE->setFocus();
        return k;
    });
}

void BlocoAdministradora::CMBCADASTRO_Click() {
    const QString tipo = m_tela.CMBCADASTRO->currentText();
    if (tipo.isEmpty()) return;
    // The chosen type goes to its own column; the record stays of entity type 9.
    LBLcRSADM = QString::number(servicos::BUSCAR_CODIGO(tipo, kTipos, QStringLiteral("TIPO_ADM"), QStringLiteral("IDtRS")));
}

void BlocoAdministradora::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(m_tela.CMBCADASTRO, kTipos, QStringLiteral("TIPO_ADM"));
    m_tela.CMBCADASTRO->setCurrentIndex(-1);
    m_tela.CMBCLASSE->clear();
    m_tela.CMBCLASSE->addItems(m_tela.perfil().classes);
}

void BlocoAdministradora::blocoMostrarObjetos() {
    // Only when the screen opens: a later return to the start state (Cancel,
    // a save) stays there whatever context another screen left meanwhile.
    if (!m_tela.modoEh({"INICIAR"}) || m_aberta) return;
    m_aberta = true;
    preselecionar();
}

void BlocoAdministradora::preselecionar() {
    // Opened from the panel (its own name as the context), or with no context, nothing is preselected.
    if (TELA_ORIGEM.isEmpty() || TELA_ORIGEM == m_tela.LBLFORMULARIO) return;
    const int i = m_tela.CMBSEL->findText(TELA_ORIGEM == QLatin1String("CONSULTA GERAL") ? kConsultar : kIncluir);
    if (i < 0) return;
    m_tela.CMBSEL->setCurrentIndex(i);
    m_tela.CMBSEL_Click();
}

QString BlocoAdministradora::blocoSelecao() const { return QStringLiteral(", AT.TIPO_RSADM AS TIPO_RSADM"); }

QString BlocoAdministradora::blocoJuncoes() const {
    return QStringLiteral(" LEFT JOIN %1 AT ON AT.cRSADM = A.cRSADM").arg(kNomesTipos);
}

void BlocoAdministradora::blocoMostrarDados(const Recordset &rs) {
    // The row's type stays in the label for the save, also one the type
    // table lacks (the combo then shows none): an update writes the label.
    LBLcRSADM = m_tela.registro().texto(QStringLiteral("cRSADM"));
    if (rs.nulo(QStringLiteral("TIPO_RSADM"))) return;
    m_tela.CMBCADASTRO->setCurrentText(rs.texto(QStringLiteral("TIPO_RSADM")));
}

void BlocoAdministradora::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("cRSADM"), numeroOuNulo(LBLcRSADM));
}

}  // namespace korv
