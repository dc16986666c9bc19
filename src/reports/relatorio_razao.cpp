/*
 * Sets up the register listing screen and loads its rows. One table of report codes and register
 * kinds feeds the list of reports in the profile and, through tipoDoRelatorio, both the
 * preparation of the screen and the choice of the table to read. The profile is built on first use
 * and handed to the base screen. A load starts at carregar, lays out the grid, gathers the
 * screen's choices into a FiltroCadastro, and has carregarCadastro write the matching rows into
 * the grid.
 */
#include "reports/relatorio_razao.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/entidades.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "reports/common/pendencias.h"
#include "reports/relatorio_razao_dados.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace korv {

namespace {

// The register kind of each report code of the listing (no 202).
const QVector<QPair<int, const char *>> &tiposDosRelatorios() {
    // A code added here appears in the report list and is resolved by the load as well. The texts
    // are UTF-8 ("FUNDAÇÃO"), so both readers convert them with fromUtf8.
    static const QVector<QPair<int, const char *>> t = {
        {201, "CLIENTE"},        {203, "FUNCIONARIO"},        {204, "FORNECEDOR"},        {205, "ORGAO PUBLICO"},
        {206, "TRANSPORTADORA"}, {207, "SOCIO"},              {208, "BANCO"},             {209, "ADMINISTRADORA"},
        {210, "EMPRESA"},        {211, "CONTABILIDADE"},      {212, "RAZAO AUTO"},        {213, "CONVIDADO"},
        {214, "AGENDA"},         {215, "CONDOMINIO"},         {216, "ARMAZEM"},           {217, "PS PUBLICO"},
        {218, "CARTORIO"},       {219, "IGREJA"},             {220, "CONSUMIDOR"},        {221, "FUNDAÇÃO"},
        {222, "ONG"},            {223, "SEGURADORA"},         {224, "AGENTE IMOBILIARIO"}, {225, "SINDICATO"},
        {226, "PRESTADOR SERVICO"}, {227, "FORDIADIA"},       {228, "FORESTRANGEIRO"},    {229, "CLIEXPORTA"},
    };
    return t;
}

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_RAZAO");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO RAZÃO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO RAZAO SOCIAL");
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QStringLiteral("RELATORIO CADRAZAO");
    p.cfs = 710;
    p.prefixoErro = QStringLiteral("S710");
    p.digitosErro = 3;
    // The standard table is assigned whole, so screen-specific entries must be inserted after it
    // or they are lost.
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("AJUSTAR_GRIDCADASTRO"), 62);
    // This assignment, like that of nomesRecordados below, replaces the whole table; the Form_Load
    // entries have to follow both.
    p.locaisFixos = {{QStringLiteral("CARREGAR_GRIDDADOS"), QStringLiteral("S093069")},
                     {QStringLiteral("CMBESTADO_CST_Click"), QStringLiteral("S092120")},
                     {QStringLiteral("CMBCIDADE_CST_Click"), QStringLiteral("S092119")},
                     {QStringLiteral("CMBBAIRRO_CST_Click"), QStringLiteral("S092115")},
                     {QStringLiteral("CMBLOGRADOURO_CST_Click"), QStringLiteral("S092121")},
                     {QStringLiteral("BTLIMPARPESQUISA_Click"), QStringLiteral("S092137")}};
    p.nomesRecordados = {{QStringLiteral("CHKAGRP_RAZAO_LostFocus"), QStringLiteral("RELATORIO_PDCIAFISCAL_RS")}};
    // The load's handler stores neither a code nor a name of its own.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    p.abas = {QStringLiteral("PESQUISA"), QStringLiteral("Relatorio Sintético"), QStringLiteral("RESULTADO PESQUISA")};
    p.agrupamentoAoEntrar = false;
    p.analiticoEscondeAgrupamento = true;
    p.sinteticoRefazListas = false;
    p.pesquisaPorNome = true;
    // Its search page: the name search where the template has the address,
    // the address under it, the period and the report options side by side
    // below, the region under the period.
    p.forma.nome = {120, 1560, 11175, 975};
    // The rectangles read as left, top, width and height, with gaps of 105: the name frame ends at
    // 1560 + 975 = 2535 and this one starts at 2640; it ends at 3615 and the next row starts at
    // 3720. A taller frame means moving those under it.
    p.forma.endereco = {120, 2640, 11175, 975};
    p.forma.esquerdaCidade = 960;
    p.forma.datas = {120, 3720, 6015, 975};
    p.forma.relatorio = {6240, 3720, 4935, 1455};
    p.forma.rotuloRegiao = {120, 4800, 1335, 315};
    p.forma.regiao = {1560, 4800, 1935, 315};
    p.cascataEndereco = true;
    p.tipoDefineIdtRS = true;
    // The help button does nothing.
    p.ajuda = false;
    // Both views list the same rows: a change of view leaves the search's
    // result to print and export.
    p.visaoPedePesquisa = false;
    p.pesquisarSempre = true;
    // The two period words are the ones CARREGAR_GRIDDADOS passes to periodo and compares with the
    // filter box, so the spellings must stay in step.
    p.visoes = {{QString(), {}, {QStringLiteral("EMISSÃO"), QStringLiteral("ATUALIZAÇÃO")}, {QStringLiteral("NORMAL")},
                 {QStringLiteral("PADRÃO")},
                 {QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("UF"), QStringLiteral("CIDADE"), QStringLiteral("BAIRRO")},
                 QStringLiteral("RAZÃO SOCIAL")}};
    p.gruposContados = {QStringLiteral("CHKAGRP_RAZAO"), QStringLiteral("CHKAGRP_STATUS")};
    p.chaveAgrupamento = false;
    p.listagem.colunas = {
        {0, QStringLiteral("CRS"), 0, 0, 7},          {7, QStringLiteral("RAZÃO SOCIAL"), 7, 1, 40},
        {65, QStringLiteral("UF"), 65, 3, 2},         {70, QStringLiteral("CIDADE"), 70, 4, 30},
        {100, QStringLiteral("BAIRRO"), 100, 5, 30},  {135, QStringLiteral("ENDEREÇO"), 135, 7, 30},
        {180, QStringLiteral("CNPJ"), 180, 8},        {200, QStringLiteral("IE"), 200, 9},
    };
    p.listagem.colunaObrigatoria = 1;
    p.listagem.linhaEntidadeSempre = false;
    p.listagem.codigo = QStringLiteral("0051-RDPDFISCALRSNF");
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO RAZAO");
    p.processos = {{7101, QStringLiteral("LRS-LISTAGEM DO CADASTRO DE RAZAO SOCIAL")}};
    // Code 201 becomes "201-CADASTRO CLIENTE", tied to process 7101, the one declared just above.
    for (const auto &[crel, tipo] : tiposDosRelatorios())
        p.relatorios.append({crel, QStringLiteral("%1-CADASTRO %2").arg(crel).arg(QString::fromUtf8(tipo)), 7101});
    // The grouped listing the screen carries, which nothing on it starts: the
    // pending-items report's, grouped by entity and status, the entity taken
    // by its type and key, the group's name in the grouped grid under that
    // screen's heading.
    auto v = std::make_shared<VariantePendencias>(variantePendenciasConsulta(QStringLiteral("PDCIA_FISCAL")));
    // mid(2) drops the first two entries by position, so this line depends on the order in which
    // rotinasListas returns them.
    v->rotinas = rotinasListas(p.prefixoErro, QString(), QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA")).mid(2);
    v->nomeMatriz.clear();
    v->matrizNaCarga = false;
    v->entidadePorTipo = false;
    v->impressoes.clear();
    v->tituloNome = QStringLiteral("RAZÃO SOCIAL");
    p.variantes = {v};
    return p;
}

}  // namespace

// The static local is built at the first call and lives until the program ends, so the reference
// given to the base screen stays valid.
const PerfilRelatorio &perfilRelatorioRazao() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

// Compares the code as text: "222" gives "ONG", while "202", an empty code or one with leading
// zeros gives an empty string, which callers take as no kind.
QString tipoDoRelatorio(const QString &crel) {
    for (const auto &[codigo, tipo] : tiposDosRelatorios())
        if (crel == QString::number(codigo)) return QString::fromUtf8(tipo);
    return {};
}

SIS_FRMRELATORIO_CADASTRO_RAZAO::SIS_FRMRELATORIO_CADASTRO_RAZAO() : TelaRelatorio(perfilRelatorioRazao()) {}

// The report mode offers the one register kind of the report, every state
// and no address chosen yet.
void SIS_FRMRELATORIO_CADASTRO_RAZAO::prepararRelatorio() {
    if (LBLPROCESSO != QLatin1String("RELATORIO")) return TelaRelatorio::prepararRelatorio();
    // Emptied first, so the box holds the report's own kind alone, or nothing when the code is not
    // in the table.
    CMBTIPORAZAO->clear();
    const QString tipo = tipoDoRelatorio(LBLcREL);
    if (!tipo.isEmpty()) {
        CMBTIPORAZAO->addItem(tipo);
        CMBTIPORAZAO->setEditText(tipo);
    }
    // Called once the box has its final text, and also when no kind was found.
    CMBTIPORAZAO_Click();
    // Cleared after the handler above, so nothing it leaves here survives. The load reads four of
    // these codes as filters; an old one would still reach the listing while the boxes look blank.
    LBLCUF.clear();
    LBLUF.clear();
    LBLCMUN.clear();
    LBLcBAIRRO.clear();
    LBLCLG.clear();
    // The korv:: prefix picks the namespace's function, whatever the class declares under that
    // name. The text is blanked after the fill so that no state appears chosen.
    korv::CARREGAR_COMBO(CMBESTADO_CST, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"));
    CMBESTADO_CST->setEditText(QString());
    // City and district stay visible but disabled, as no state has been chosen at this point.
    for (QComboBox *c : {CMBCIDADE_CST, CMBBAIRRO_CST}) {
        c->setEditText(QString());
        c->show();
        c->setEnabled(false);
    }
}

// Both views use this one loader; they differ in the total label set at its end.
void SIS_FRMRELATORIO_CADASTRO_RAZAO::carregar() { CARREGAR_GRIDDADOS(); }

void SIS_FRMRELATORIO_CADASTRO_RAZAO::AJUSTAR_GRIDCADASTRO() {
    executar("AJUSTAR_GRIDCADASTRO", [this] { ajustarGrid(colunasCadastro()); });
}

void SIS_FRMRELATORIO_CADASTRO_RAZAO::CARREGAR_GRIDDADOS() {
    executar("CARREGAR_GRIDDADOS", [this] {
        AJUSTAR_GRIDCADASTRO();
        // A report outside the kind table, or a kind that no register keeps,
        // lists nothing.
        const EntidadeTipo *e = entidadePorTipo(tipoDoRelatorio(LBLcREL));
        // The null test must come first. This exit precedes the opening of the connection, so
        // there is none to close.
        if (!e || e->tabela.isEmpty()) return semResultado();
        FiltroCadastro f;
        f.tabela = e->tabela;
        f.pessoas = e->pessoas;
        const QString texto = TXTPESQUISA->text();
        // Typing "ANA" gives "%ANA%", "ANA%" or "%ANA" according to the option checked. An empty
        // text still makes a pattern ("%%" or "%"); the name condition is off when none of the
        // three options is checked.
        f.nome = true;
        if (OPTQQPARTE->isChecked()) f.padraoNome = QLatin1Char('%') + texto + QLatin1Char('%');
        else if (OPTCOMECA->isChecked()) f.padraoNome = texto + QLatin1Char('%');
        else if (OPTFIM->isChecked()) f.padraoNome = QLatin1Char('%') + texto;
        else f.nome = false;
        f.cuf = LBLCUF;
        f.cmun = LBLCMUN;
        f.cbairro = LBLcBAIRRO;
        f.clg = LBLCLG;
        const Periodo p = periodo({QStringLiteral("EMISSÃO"), QStringLiteral("ATUALIZAÇÃO")});
        if (p.ativo) {
            // Any word other than "EMISSÃO" falls to DT_ATUA. The column name comes from these
            // literals, not from the box's text.
            f.colunaPeriodo = CMBFILTRO->currentText() == QStringLiteral("EMISSÃO") ? QStringLiteral("DT_EM")
                                                                                    : QStringLiteral("DT_ATUA");
            f.inicio = p.inicio;
            f.fim = p.fim;
        }
        // The box's text decides whether an entity filters at all; keys left in the labels are
        // ignored while it is empty. One key is filled, never both: cmz for head office with
        // branches, crs otherwise.
        if (!CMBRAZAOSOCIAL->currentText().isEmpty()) {
            if (LBLTIPOCST_RS == QLatin1String("MATRIZ + FILIAL")) f.cmz = LBLCMZ;
            else f.crs = LBLCRS;
        }
        f.ordem = CMBORDENAR->currentText();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        int linhas = 0;
        {
            // The block ends the filler's life before the connection closes and the grid is shown;
            // without it the filler would last until the lambda returns.
            PreenchimentoGrade grade(GRIDDADOS);
            linhas = carregarCadastro(c, f, grade);
        }
        FECHAR_CONEXAO();
        // A search that matches no row also comes through here with 0, unlike an unknown kind,
        // which left through semResultado.
        mostrarGradePreenchida(linhas);
        if (linhas > 0 && OPTSINTETICO->isChecked()) {
            LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(linhas));
            LBLQTDE_REG->show();
        }
    });
}

}  // namespace korv
