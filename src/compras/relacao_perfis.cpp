// The five purchasing relation screens as profiles of one screen.
#include "compras/relacao_perfil.h"

namespace korv {

namespace {

// Reads the literal as UTF-8, which the accented captions and messages need. It also takes a plain
// pointer, where QStringLiteral accepts only a literal, so the helpers below can pass their
// arguments through it.
QString u(const char *t) { return QString::fromUtf8(t); }

// Only 'C' centres a column; another letter aligns it left. The expression stays empty for the
// party lists, whose values come from their own SELECT, and is given for columns read from the
// relation view.
ColunaGrade col(const char *titulo, int largura, char alinhamento, const char *expressao = "") {
    return ColunaGrade(u(titulo), largura, alinhamento == 'C' ? Alinhamento::Centro : Alinhamento::Esquerda,
                       u(expressao));
}

// Ten arguments of one type, told apart by position alone: a swap still compiles and shows up only
// as a wrong caption, column or message. The order is that of the text fields in MembroRelacao.
MembroRelacao membro(const char *combo, const char *titulo, const char *rotulo, const char *tabela,
                     const char *nome, const char *codigo, const char *relacao, const char *vazio,
                     const char *exprCodigo, const char *exprNome) {
    // filtradoPor, noPar and mantidoAoLimpar keep their defaults here: filled at once, part of the
    // unique pair, cleared with the screen. A caller that needs otherwise changes the returned
    // member before storing it.
    MembroRelacao m;
    m.combo = u(combo);
    m.titulo = u(titulo);
    m.rotuloCodigo = u(rotulo);
    m.tabela = u(tabela);
    m.colunaNome = u(nome);
    m.colunaCodigo = u(codigo);
    m.colunaRelacao = u(relacao);
    m.mensagemVazio = u(vazio);
    m.exprCodigo = u(exprCodigo);
    m.exprNome = u(exprNome);
    return m;
}

// The routine numbers that the relation screens share; each screen adds
// its lists' and writer's numbers.
QHash<QString, int> rotinasComuns() {
    // The numbers end up in the error location: with prefix "P-0367-" and five digits,
    // BtExcluir_Click gives "P-0367-00105". MOSTRAR_DADOS and AJUSTAR_GRIDDADOS share 12, so only
    // the recorded name tells them apart. PerfilRelacao::local gives a name absent from the table
    // number 0, the number of Form_Load, so a new routine needs its entry.
    return {{QStringLiteral("Form_Load"), 0},       {QStringLiteral("IDENTIFICAR_FORMULARIO"), 1},
            {QStringLiteral("INICIAR_TELA"), 2},    {QStringLiteral("LIMPAR_CAMPOS"), 3},
            {QStringLiteral("CARREGAR_COMBO"), 4},  {QStringLiteral("MOSTRAR_BOTOES"), 5},
            {QStringLiteral("MOSTRAR_OBJETOS"), 6}, {QStringLiteral("CONSISTE"), 7},
            {QStringLiteral("CMBSEL_Click"), 9},    {QStringLiteral("CMBOPCAO_Click"), 10},
            {QStringLiteral("GRAVAR"), 11},         {QStringLiteral("MOSTRAR_DADOS"), 12},
            {QStringLiteral("AJUSTAR_GRIDDADOS"), 12}, {QStringLiteral("CARREGAR_GRIDDADOS"), 13},
            {QStringLiteral("GRIDDADOS_Click"), 14},   {QStringLiteral("TXTPESQUISA_Change"), 21},
            {QStringLiteral("TXTPESQUISA_KeyPress"), 22}, {QStringLiteral("BTAJUDA_Click"), 100},
            {QStringLiteral("BTCANCELAR_Click"), 101}, {QStringLiteral("BTSAIR_Click"), 102},
            {QStringLiteral("BtSalvar_Click"), 103},   {QStringLiteral("BtExcluir_Click"), 105}};
}

// The key is the routine's name in the code, the value the name recorded for it; a routine not
// listed is recorded under its own name. The shared key GRAVAR becomes each screen's own writer
// name, passed in here.
QHash<QString, QString> nomesComuns(const QString &gravar) {
    return {{QStringLiteral("BTCANCELAR_Click"), QStringLiteral("BTCancelar_Click")},
            {QStringLiteral("BTSAIR_Click"), QStringLiteral("BtSair_Click")},
            {QStringLiteral("GRAVAR"), gravar}};
}

// The supplier-manufacturer-brand screen and its older form share all but
// the layout, the brand list, the print list and the error codes.
PerfilRelacao fornecedorMarca() {
    // Returns a partial profile: the class name, error prefix, routine numbers and recorded names
    // are left for the two callers to fill.
    PerfilRelacao p;
    p.cfs = 368;
    p.nomeTela = QStringLiteral("CADASTRO RELFORNMARCAFABR");
    p.legenda = QStringLiteral("RELACAO FORNECEDOR FABRICANTE MARCA");
    p.tabela = QStringLiteral("SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA");
    p.colunaChave = QStringLiteral("IDrformarca");
    p.rotuloChave = QStringLiteral("LBLIDrformarca");
    // The manufacturer shown is always the brand's own.
    p.visao = QStringLiteral(
        "FROM SIS_RS_FORNECEDOR_CPRA_RELFABRMARCA A "
        "INNER JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = A.cMAR "
        "INNER JOIN SIS_PRODUTO_FABR F ON F.cFABR = M.cFABR "
        "INNER JOIN SIS_RS_FORNECEDOR C ON C.CRS = A.cFOR");
    // The view reads the manufacturer's code from the brand row (M.cFABR), not from the relation
    // row, while the insert still writes the relation's own cFABR column.
    MembroRelacao fabricante = membro("CMBFABRICANTE", "FABRICANTE", "LBLcFABR", "SIS_PRODUTO_FABR", "FABRICANTE",
                                      "cFABR", "cFABR", "É OBRIGATORIO INFORMAR O FABRICANTE", "M.cFABR",
                                      "F.FABRICANTE");
    // A brand row leads to one manufacturer through the join, so supplier and brand alone make the
    // pair that must be unique.
    fabricante.noPar = false;
    MembroRelacao marca = membro("CMBMARCA", "MARCA", "LBLcMAR", "SIS_PRODUTO_FABR_MARCA", "MARCA", "cMAR", "cMAR",
                                 "POR FAVOR INFORME A MARCA DO FABRICANTE !", "A.cMAR", "M.MARCA");
    // An index into p.membros: the brand list waits for a pick in list 0, the manufacturer. Moving
    // the manufacturer in that vector means changing this number too.
    marca.filtradoPor = 0;
    // Clearing the screen leaves the brand and its code as they were.
    marca.mantidoAoLimpar = true;
    // The positions set here, 0 manufacturer, 1 supplier, 2 brand, are what the orders and member
    // indexes below refer to. Reordering the lists without them would check, store or delete by
    // the wrong code.
    p.membros = {fabricante,
                 membro("CMBFORNECEDOR", "FORNECEDOR", "LBLcFOR", "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS", "cFOR",
                        "POR FAVOR INFORME O FORNECEDOR !", "A.cFOR", "C.RAZAO_SOCIAL"),
                 marca};
    // Manufacturer, then brand, then supplier: with only the manufacturer picked, the missing
    // brand is reported before the missing supplier.
    p.ordemConsiste = {0, 2, 1};
    // The insert takes cFOR, cMAR and cFABR in that order, which differs from the order of the
    // check.
    p.ordemGravacao = {1, 2, 0};
    // Both this index and the next name the supplier: its code goes with the key in the delete,
    // and its pick brings up the save button.
    p.membroExclusao = 1;
    p.membroSalvar = 1;
    p.rotinaGravar = QStringLiteral("GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR");
    p.perguntaExclusao = u("DESEJA REALMENTE EXCLUIR A RELAÇÃO DE FABRICANTE FORNECEDOR ?");
    p.pseIncluir = 1341;
    p.pseConsultar = 1342;
    p.pseReparar = 1343;
    // The empty third part is the cross list, which is read only when listaPartes is set; it stays
    // false for these two screens.
    p.pesquisas = {{QStringLiteral("FABRICANTE"), QStringLiteral("F.FABRICANTE"), {}},
                   {QStringLiteral("MARCA"), QStringLiteral("M.MARCA"), {}},
                   {QStringLiteral("FORNECEDOR"), QStringLiteral("C.RAZAO_SOCIAL"), {}}};
    // Counts from 0, so the search starts on MARCA.
    p.pesquisaInicial = 1;
    // The expressions use the aliases of p.visao, where C is the supplier; in the
    // supplier-category and distributor-category views C is the category. A column copied between
    // profiles needs its alias checked.
    p.colunasResultado = {col("IDrformarca", 900, 'C', "A.IDrformarca"), col("FABRICANTE", 5000, 'C', "F.FABRICANTE"),
                          col("MARCA", 5000, 'C', "M.MARCA"), col("COD.FORN", 1000, 'C', "A.cFOR"),
                          col("FORNECEDOR", 5000, 'L', "C.RAZAO_SOCIAL")};
    p.ajudaConsultar = u("SELECIONE UMA DAS OPÇOES DE CONSULTA");
    // Copies the text just set, so it must stay below that assignment.
    p.ajudaReparar = p.ajudaConsultar;
    p.ajudaSelReparar = u("SELECIONE A OPÇÃO DE MANUTENÇÃO E SIGA A TELA DE AJUDA");
    // The party codes are hidden labels; the search finds the text anywhere
    // in the field, the match options shown but not read.
    p.codigosOcultos = true;
    p.pesquisaSempreContem = true;
    return p;
}

// The distributor-category and supplier-distributor screens are one
// template: what the two share, from their form number, include process
// and writer (the two lists already in place).
void modeloDistribuidor(PerfilRelacao &p, int cfs, qint32 pseIncluir, const char *gravar) {
    // The caller must have filled p.membros with two lists before the call, since the search kinds
    // and the click routines below are built from entries 0 and 1. Fields set here overwrite what
    // the caller put in them.
    p.cfs = cfs;
    p.abreNoResultado = true;
    p.nomeAjuda = QStringLiteral("btajuda");
    p.nomeSair = QStringLiteral("BtSair");
    p.ordemConsiste = {0, 1};
    // The second list's code is stored first: cCATEG before cDISTR on the distributor-category
    // screen, cDISTR before cFOR on the supplier-distributor one.
    p.ordemGravacao = {1, 0};
    p.rotinaGravar = u(gravar);
    p.pseIncluir = pseIncluir;
    // The three processes are taken as consecutive numbers: 1344 for the include gives 1345 for
    // the consultation and 1346 for the repair. A screen whose numbers are not in a row cannot use
    // this template as it stands.
    p.pseConsultar = pseIncluir + 1;
    p.pseReparar = pseIncluir + 2;
    // The search kind is the caption up to its first slash: "DISTRIBUIDOR/REVENDA" becomes
    // "DISTRIBUIDOR", and a caption without a slash, such as "CATEGORIA", is kept whole.
    p.pesquisas = {{p.membros[0].titulo.section(QLatin1Char('/'), 0, 0), p.membros[0].exprNome, {}},
                   {p.membros[1].titulo.section(QLatin1Char('/'), 0, 0), p.membros[1].exprNome, {}}};
    p.ajudaConsultar = u("SELECIONE UMA DAS OPÇOES DE CONSULTA");
    p.ajudaReparar = u("DE UM DUPLO CLICK NA GRID NO ITEM QUE DESEJA EFETUAR A MANUTENÇÃO");
    // The form number is padded to four digits, so 369 gives "P-0369-", and with a routine number
    // "P-0369-00011".
    p.prefixoErro = QStringLiteral("P-%1-").arg(cfs, 4, 10, QLatin1Char('0'));
    // Their help button has no action.
    p.ajuda = false;
    p.pesquisaSempreContem = true;
    p.rotinas = rotinasComuns();
    // The number follows the list's position, not its name: the second list has 23 and the first
    // 24. CMBDISTRIBUIDOR_Click is therefore 24 on form 369 and 23 on form 371.
    p.rotinas.insert(p.membros[1].combo + QStringLiteral("_Click"), 23);
    p.rotinas.insert(p.membros[0].combo + QStringLiteral("_Click"), 24);
    // Reads p.rotinaGravar, so it has to come after the writer's name is set above.
    p.nomesRecordados = nomesComuns(p.rotinaGravar);
}

}  // namespace

// The profile is built on the first call and kept until the program ends, so callers may hold the
// reference. The p inside the lambda is a separate local that is returned into the static one; the
// other four functions work the same way.
const PerfilRelacao &perfilFornecedorCategoria() {
    static const PerfilRelacao p = [] {
        PerfilRelacao p;
        p.classe = QStringLiteral("COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG");
        p.cfs = 367;
        p.nomeTela = QStringLiteral("CADASTRO RELFORNCATEG");
        p.legenda = QStringLiteral("RELACAO FORNECEDOR CATEGORIA");
        p.legendaQuadro = u("CADASTRO DE RELAÇÃO FORNECEDOR CATEGORIA");
        p.quadro = QStringLiteral("FRACADASTRO");
        p.abaDados = QStringLiteral("Fornecedor/Categoria");
        // The same two captions are given again as aba of the cross lists below, in this order;
        // change both places together.
        p.abasCruzadas = {u("Relação For/Categ"), u("Relação Categ/For")};
        p.listasEmNegrito = true;
        p.tabela = QStringLiteral("SIS_RS_FORNECEDOR_CPRA_RELCATEG");
        p.colunaChave = QStringLiteral("IDrforcateg");
        p.rotuloChave = QStringLiteral("LBLIDrFMC");
        // Inner joins leave out a relation whose supplier or category row is gone. The aliases A,
        // R and C are used by the member, search and column expressions of this profile.
        p.visao = QStringLiteral(
            "FROM SIS_RS_FORNECEDOR_CPRA_RELCATEG A "
            "INNER JOIN SIS_RS_FORNECEDOR R ON R.CRS = A.cFOR "
            "INNER JOIN sis_produto_estoque_cad_categoria C ON C.cCATEG = A.cCATEG");
        p.membros = {membro("CMBRAZAOSOCIAL", "FORNECEDOR", "LBLCRS", "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS", "cFOR",
                            "É OBRIGATORIO INFORMAR O FORNECEDOR", "A.cFOR", "R.RAZAO_SOCIAL"),
                     membro("CMBCATEGORIA", "CATEGORIA", "LBLcCATEG", "sis_produto_estoque_cad_categoria", "CATEGORIA",
                            "cCATEG", "cCATEG", "POR FAVOR INFORME A CATEGORIA !", "A.cCATEG", "C.CATEGORIA")};
        p.ordemConsiste = {0, 1};
        p.ordemGravacao = {1, 0};
        p.membroExclusao = 1;
        p.membroSalvar = 1;
        p.rotinaGravar = QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_CPRA_RELCATEG");
        p.perguntaExclusao = u("DESEJA REALMENTE EXCLUIR A RELAÇÃO DE FORNECEDOR / CATEGORIA ?");
        p.dicaExcluir = QStringLiteral("EXCLUI A CATEGORIA");
        p.pseIncluir = 1338;
        p.pseReparar = 1340;
        // With one search mode, this profile sets no consultation process and pseConsultar stays
        // 0, unlike the other four profiles.
        p.umModoPesquisa = true;
        // The search shows parties, so the layouts come from colunasPartes and colunas of each
        // search kind, and colunasResultado is left empty.
        p.listaPartes = true;
        p.limparPesquisa = false;

        // exprNome speaks of the relation view, where the supplier is R. The party SELECT below is
        // a query of its own, and there A is the supplier table instead of the relation.
        TipoPesquisa fornecedor{QStringLiteral("FORNECEDOR"), QStringLiteral("R.RAZAO_SOCIAL"), {}};
        // A supplier whose status has no text is not listed.
        fornecedor.cruzada.sqlPartes = QStringLiteral(
            "SELECT A.CRS, A.RAZAO_SOCIAL FROM SIS_RS_FORNECEDOR A INNER JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.RAZAO_SOCIAL LIKE ?");
        // No expressions: the two columns match the code and name of the SELECT above by position,
        // so both must keep the same order.
        fornecedor.cruzada.colunasPartes = {col("CODIGO", 900, 'C'), col("FORNECEDOR", 10000, 'L')};
        fornecedor.cruzada.membro = 0;
        fornecedor.cruzada.quadro = QStringLiteral("FRACONSULTA_FORNCATEGORIA");
        fornecedor.cruzada.grade = QStringLiteral("GRIDFORCATEGORIA");
        fornecedor.cruzada.aba = u("Relação For/Categ");
        fornecedor.cruzada.legenda = u("RELAÇÃO DE CONSULTA -FORNECEDOR -CATEGORIA");
        fornecedor.cruzada.titulo = QStringLiteral("CATEGORIAS RELACIONADAS COM ESTE FORNECEDOR");
        fornecedor.cruzada.rotuloCodigo = QStringLiteral("LBLcFOR");
        fornecedor.cruzada.rotuloNome = QStringLiteral("LBLFORNECEDOR");
        // The relation key comes first, then the code and name of the other party; the supplier
        // picked is the same on each line and stands in the labels instead.
        fornecedor.cruzada.colunas = {col("IDrel", 1000, 'C', "A.IDrforcateg"), col("COD.CATEG", 1000, 'C', "A.cCATEG"),
                                      col("CATEGORIA", 5000, 'C', "C.CATEGORIA")};
        // The party's name is added after this text, which is why it ends in an open ">>".
        fornecedor.cruzada.semRelacao = u("NÃO EXITE RELAÇÃO DE CATEGORIA COM ESTE FORNECEDOR SELECIONADO >>");

        TipoPesquisa categoria{QStringLiteral("CATEGORIA"), QStringLiteral("C.CATEGORIA"), {}};
        // Needs exactly one placeholder, for the name searched. This SELECT reads only the
        // category table, so unlike the supplier search it has no join that could drop a row.
        categoria.cruzada.sqlPartes = QStringLiteral(
            "SELECT A.cCATEG, A.CATEGORIA FROM sis_produto_estoque_cad_categoria A "
            "WHERE A.SIT_REG = 'E' AND A.CATEGORIA LIKE ?");
        categoria.cruzada.colunasPartes = {col("COD.CATEG", 1000, 'C'), col("CATEGORIA", 10000, 'L')};
        categoria.cruzada.membro = 1;
        categoria.cruzada.quadro = QStringLiteral("FRACONSULTA_CATEGORIAFORN");
        categoria.cruzada.grade = QStringLiteral("GRIDCATEGORIAFOR");
        categoria.cruzada.aba = u("Relação Categ/For");
        categoria.cruzada.legenda = fornecedor.cruzada.legenda;
        categoria.cruzada.titulo = QStringLiteral("FORNECEDORES RELACIONADAS COM ESTA CATEGORIA");
        // rotuloCodigo is left empty on this side, so the code goes to the category's own code
        // box, LBLcCATEG, and the cross frame shows only the name.
        categoria.cruzada.rotuloNome = QStringLiteral("LBLCATEGORIA");
        categoria.cruzada.colunas = {col("IDrel", 1000, 'C', "A.IDrforcateg"), col("COD.FORN", 1000, 'C', "A.cFOR"),
                                     col("FORNECEDOR", 9000, 'L', "R.RAZAO_SOCIAL")};
        categoria.cruzada.semRelacao = u("NÃO EXITE RELAÇÃO DE FORNECEDOR COM ESTA CATEGORIA SELECIONADA >>");
        // Both kinds are copied here, so changes to them must come earlier. pesquisaInicial keeps
        // 0, which makes FORNECEDOR the starting kind.
        p.pesquisas = {fornecedor, categoria};

        p.ajudaSelReparar = u("SELECIONE A OPÇÃO DE MANUTENÇÃO E SIGA A TELA DE AJUDA");
        p.prefixoErro = QStringLiteral("P-0367-");
        p.rotinas = rotinasComuns();
        // Merged into the shared numbers. The grid routines carry the grid names given above
        // (GRIDFORCATEGORIA, GRIDCATEGORIAFOR), so renaming a grid means renaming its keys here.
        p.rotinas.insert({{QStringLiteral("CMBCATEGORIA_Click"), 23},
                          {QStringLiteral("CMBRAZAOSOCIAL_Click"), 24},
                          {QStringLiteral("AJUSTAR_GRIDFORCATEGORIA"), 26},
                          {QStringLiteral("CARREGAR_GRIDFORCATEGORIA"), 27},
                          {QStringLiteral("GRIDFORCATEGORIA_Click"), 28},
                          {QStringLiteral("AJUSTAR_GRIDCATEGORIAFOR"), 29},
                          {QStringLiteral("CARREGAR_GRIDCATEGORIAFOR"), 30},
                          {QStringLiteral("GRIDCATEGORIAFOR_Click"), 31}});
        p.nomesRecordados = nomesComuns(p.rotinaGravar);
        return p;
    }();
    return p;
}

const PerfilRelacao &perfilFornecedorMarca() {
    static const PerfilRelacao p = [] {
        PerfilRelacao p = fornecedorMarca();
        p.classe = QStringLiteral("COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA");
        p.abaDados = QStringLiteral("Tab 0");
        p.operacoesDeNovoNoInicio = true;
        p.prefixoErro = QStringLiteral("P-0368-");
        p.rotinas = rotinasComuns();
        // Inserting an existing key replaces its value: MOSTRAR_OBJETOS goes from 6 to 17 and
        // MOSTRAR_BOTOES from 5 to 18, so the latter is located as "P-0368-00018".
        p.rotinas.insert({{QStringLiteral("MOSTRAR_OBJETOS"), 17},
                          {QStringLiteral("MOSTRAR_BOTOES"), 18},
                          {QStringLiteral("CMBFORNECEDOR_Click"), 23},
                          {QStringLiteral("CMBFABRICANTE_Click"), 24},
                          {QStringLiteral("CMBMARCA_Click"), 25}});
        p.nomesRecordados = nomesComuns(p.rotinaGravar);
        // The recorded name ends in a blank, as does the next one; trimming either would change
        // the name that is recorded. The keys have no blank, since they must equal the routine's
        // name in the code.
        p.nomesRecordados.insert(QStringLiteral("CMBMARCA_Click"), QStringLiteral("CMBMARCA_Click "));
        p.nomesRecordados.insert(QStringLiteral("BTAJUDA_Click"), QStringLiteral("BTAJUDA_Click "));
        return p;
    }();
    return p;
}

const PerfilRelacao &perfilFornecedorMarcaImpressao() {
    static const PerfilRelacao p = [] {
        PerfilRelacao p = fornecedorMarca();
        p.classe = QStringLiteral("COMPRA_FRMCADASTRO_RELFORFABRMARCA");
        // No tab caption is set in this profile, so the older screen has no tab strip.
        p.marcasSemFiltro = true;
        p.impressao = true;
        // Its help button has no handler.
        p.ajuda = false;
        p.prefixoErro = QStringLiteral("P38");
        // Three digits after a prefix without a dash: BtSalvar_Click, number 7, is located as
        // "P38007".
        p.digitosErro = 3;
        // A complete table in place of rotinasComuns, because the shared routines are numbered
        // differently here: BTCANCELAR_Click is 2, not 101. It also holds the print routines
        // BtImp_Click, GRAVAR_IMPRESTOQUE and IMPRESSAO, which the other profiles do not number.
        p.rotinas = {{QStringLiteral("Form_Load"), 0},          {QStringLiteral("IDENTIFICAR_FORMULARIO"), 0},
                     {QStringLiteral("LIMPAR_CAMPOS"), 1},      {QStringLiteral("BTCANCELAR_Click"), 2},
                     {QStringLiteral("BtExcluir_Click"), 3},    {QStringLiteral("BtImp_Click"), 4},
                     {QStringLiteral("BTSAIR_Click"), 5},       {QStringLiteral("CONSISTE"), 6},
                     {QStringLiteral("BtSalvar_Click"), 7},     {QStringLiteral("CMBSEL_Click"), 8},
                     {QStringLiteral("INICIAR_TELA"), 9},       {QStringLiteral("CARREGAR_COMBO"), 10},
                     {QStringLiteral("GRAVAR"), 11},            {QStringLiteral("AJUSTAR_GRIDDADOS"), 12},
                     {QStringLiteral("CARREGAR_GRIDDADOS"), 13}, {QStringLiteral("GRIDDADOS_Click"), 14},
                     {QStringLiteral("GRAVAR_IMPRESTOQUE"), 15}, {QStringLiteral("IMPRESSAO"), 16},
                     {QStringLiteral("MOSTRAR_OBJETOS"), 17},   {QStringLiteral("MOSTRAR_BOTOES"), 18},
                     {QStringLiteral("CMBOPCAO_Click"), 19},    {QStringLiteral("MOSTRAR_DADOS"), 20},
                     {QStringLiteral("TXTPESQUISA_Change"), 21}, {QStringLiteral("TXTPESQUISA_KeyPress"), 22},
                     {QStringLiteral("CMBFORNECEDOR_Click"), 23}, {QStringLiteral("CMBFABRICANTE_Click"), 24},
                     {QStringLiteral("CMBMARCA_Click"), 25}};
        p.nomesRecordados = nomesComuns(p.rotinaGravar);
        p.nomesRecordados.insert(QStringLiteral("CMBMARCA_Click"), QStringLiteral("CMBMARCA_Click "));
        // The identity routine shares both number 0 and this name with the load, so an error in
        // either is recorded as "P38000" in Form_Load.
        p.nomesRecordados.insert(QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("Form_Load"));
        return p;
    }();
    return p;
}

const PerfilRelacao &perfilDistribuidorCategoria() {
    static const PerfilRelacao p = [] {
        PerfilRelacao p;
        p.classe = QStringLiteral("COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG");
        p.nomeTela = QStringLiteral("CADASTRO RELFORNCATEG");
        p.legenda = QStringLiteral("RELACAO FORNECEDOR CATEGORIA");
        p.abaDados = QStringLiteral("Dados Fornecedor/Categoria");
        p.tabela = QStringLiteral("SIS_SRS_FORN_DISTR_CATEGORIA");
        p.colunaChave = QStringLiteral("IDrdCATEG");
        p.rotuloChave = QStringLiteral("LBLIDrdCATEG");
        p.visao = QStringLiteral(
            "FROM SIS_SRS_FORN_DISTR_CATEGORIA A "
            "INNER JOIN SIS_SRS_FORN_DISTR D ON D.cDISTR = A.cDISTR "
            "INNER JOIN sis_produto_estoque_cad_categoria C ON C.cCATEG = A.cCATEG");
        // The distributor is list 0 and the category list 1. membroExclusao and membroSalvar keep
        // their default of 1, so the category's code goes with the key in the delete and its pick
        // shows the save button.
        p.membros = {membro("CMBDISTRIBUIDOR", "DISTRIBUIDOR", "LBLcDISTR", "SIS_SRS_FORN_DISTR", "DISTRIBUIDOR", "cDISTR",
                            "cDISTR", "É OBRIGATORIO INFORMAR O DISTRIBUIDOR", "A.cDISTR", "D.DISTRIBUIDOR"),
                     membro("CMBCATEGORIA", "CATEGORIA", "LBLcCATEG", "sis_produto_estoque_cad_categoria", "CATEGORIA",
                            "cCATEG", "cCATEG", "POR FAVOR INFORME A CATEGORIA !", "A.cCATEG", "C.CATEGORIA")};
        p.perguntaExclusao = u("DESEJA REALMENTE EXCLUIR A RELAÇÃO DE DISTRIBUIDOR / CATEGORIA ?");
        p.dicaExcluir = QStringLiteral("EXCLUI A CATEGORIA");
        p.colunasResultado = {col("IDrdCATEG", 900, 'C', "A.IDrdCATEG"), col("DISTRIBUIDOR", 5000, 'C', "D.DISTRIBUIDOR"),
                              col("COD.CATEG", 1000, 'C', "A.cCATEG"), col("CATEGORIA", 5000, 'L', "C.CATEGORIA")};
        // Called last because it reads the lists set above; it fills in the form number, the
        // processes 1344 to 1346, the search kinds and the error codes.
        modeloDistribuidor(p, 369, 1344, "GRAVAR_SIS_SRS_FORN_DISTR_CATEGORIA");
        return p;
    }();
    return p;
}

const PerfilRelacao &perfilFornecedorDistribuidor() {
    static const PerfilRelacao p = [] {
        PerfilRelacao p;
        p.classe = QStringLiteral("COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR");
        p.nomeTela = QStringLiteral("CADASTRO FORNECEDOR RELDISTRIBUIDORA");
        p.legenda = QStringLiteral("RELACAO FORNECEDOR DISTRIBUIDORA/REVENDA");
        p.abaDados = QStringLiteral("Fornecedor/Distribuidor-Revenda");
        p.tabela = QStringLiteral("SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR");
        p.colunaChave = QStringLiteral("IDrFORDISTR");
        p.rotuloChave = QStringLiteral("LBLIDrFORDISTR");
        p.visao = QStringLiteral(
            "FROM SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR A "
            "INNER JOIN SIS_RS_FORNECEDOR R ON R.CRS = A.cFOR "
            "INNER JOIN SIS_SRS_FORN_DISTR D ON D.cDISTR = A.cDISTR");
        // Here the distributor is list 1, so it is the code named by the delete. Its caption has a
        // slash, of which the search kind keeps only the first part.
        p.membros = {membro("CMBRAZAOSOCIAL", "FORNECEDOR", "LBLCRS", "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS", "cFOR",
                            "É OBRIGATORIO INFORMAR O FORNECEDOR", "A.cFOR", "R.RAZAO_SOCIAL"),
                     membro("CMBDISTRIBUIDOR", "DISTRIBUIDOR/REVENDA", "LBLcDISTR", "SIS_SRS_FORN_DISTR", "DISTRIBUIDOR",
                            "cDISTR", "cDISTR", "POR FAVOR INFORME A DISTRIBUIDOR !", "A.cDISTR", "D.DISTRIBUIDOR")};
        p.perguntaExclusao = u("DESEJA REALMENTE EXCLUIR A RELAÇÃO DE FORNECEDOR / DISTRIBUIDOR ?");
        // The distributor code's column (the system gives it no caption).
        p.colunasResultado = {col("IDrFORDISTR", 900, 'C', "A.IDrFORDISTR"), col("FORNECEDOR", 5000, 'C', "R.RAZAO_SOCIAL"),
                              col("COD.DISTR", 1000, 'C', "A.cDISTR"), col("DISTRIBUIDOR", 5000, 'L', "D.DISTRIBUIDOR")};
        // Gives the processes 1350, 1351 and 1352 and the prefix "P-0371-". No dicaExcluir is set
        // in this profile, so its delete button has no tooltip.
        modeloDistribuidor(p, 371, 1350, "GRAVAR_SIS_RS_FORNECEDOR_CPRA_RELDISTRIBUIDOR");
        return p;
    }();
    return p;
}

}  // namespace korv
