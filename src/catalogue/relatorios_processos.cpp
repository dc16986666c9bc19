/*
 * Prints a query grid as a paged landscape A4 list, driven by a table of layouts instead of one
 * routine for each list. A grouping key selects a ListaProcessos, which selects a Perfil holding
 * the filter lines, the columns, the font size and the page length. imprimirListaProcessos then
 * walks a single path: title, filter lines, column headings, grid rows, page endings. It writes to
 * the current printer and advances the page counter owned by the caller.
 */
#include "catalogue/relatorios_processos.h"

#include "catalogue/comum.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"

#include <vector>

namespace korv {

using namespace catalogo;

namespace {

// Grid columns of the query's result.
enum Col { PSE = 0, PROCESSO, PRC, PROCEDIMENTO, TOP, TOPICO, AST, ASSUNTO, CFS, FORMULARIO, REVISAO, CMS, MODULO,
           SPSE, DSIC, STATUS };

// Texto prints the cell as it is, Numero6 passes it through numero6, and PseSel joins the cell to
// the PROCESSO cell of the same row with a hyphen.
enum class Valor { Texto, Numero6, PseSel };

// tab is the print position and coluna the grid column read, so the two can be changed apart. Rows
// are printed from left to right, which is why each layout lists its tabs in ascending order.
struct Coluna {
    int tab;
    const char *titulo;
    int coluna;
    int limite = 0;  // first characters only (0: whole text)
    Valor valor = Valor::Texto;
};

// The names ending in Se print their line only when the filter has a name. Topico, Procedimento,
// ProcessoL and StatusL print theirs even when empty. Simples covers four filters at once, without
// codes, and skips the empty ones.
enum Filtro { AssuntoSe, ModuloSe, Topico, Procedimento, ProcessoL, StatusL, Simples };

// limite here is the highest line count a page may reach before it is ended, unlike
// Coluna::limite, which cuts characters. The larger 72 goes with the 6-point font and 55 with the
// 8-point one.
struct Perfil {
    ListaProcessos lista;
    const char *chave;
    const char *rotina;
    std::vector<Filtro> filtros;
    int fonte;
    int limite;
    const char *codigo;
    std::vector<Coluna> colunas;
};

const std::vector<Coluna> COLUNAS_AST = {
    {0, "PSE", PSE},         {8, "PROCESSO", PROCESSO, 49}, {90, "PRC", PRC},      {98, "PROCEDIMENTO", PROCEDIMENTO, 49},
    {170, "TOP", TOP},       {176, "CFS", CFS},             {182, "REVISAO", REVISAO}, {195, "CMS", CMS},
    {200, "SPSE", STATUS},   {275, "DSIC", DSIC}};

std::vector<Coluna> colunasCms() {
    std::vector<Coluna> c = COLUNAS_AST;
    // Index 7 is the CMS column of COLUNAS_AST. Inserting or removing a column before it there
    // means changing this index too, or another column is replaced.
    c[7] = {195, "AST", AST};
    return c;
}

// The table is built on the first call and lives until the program ends, so references handed out
// by perfil stay valid. Geral must remain the last entry, because perfil falls back to back().
const std::vector<Perfil> &perfis() {
    static const std::vector<Perfil> p = {
        {ListaProcessos::Assunto, "AST", "RELATORIO_PROCESSO_AST", {AssuntoSe, ModuloSe}, 6, 72, "RELPSE", COLUNAS_AST},
        {ListaProcessos::AssuntoTopico, "AST+TOP", "RELATORIO_PROCESSO_AST_TOP", {AssuntoSe, Topico}, 8, 55, "RELPSE",
         {{0, "PSE", PSE}, {7, "PROCESSO", PROCESSO, 60}, {68, "PRC", PRC}, {76, "PROCEDIMENTO", PROCEDIMENTO, 60},
          {136, "CFS", CFS}, {142, "REVISAO", REVISAO}, {154, "CMS", CMS}, {160, "SPSE", SPSE}}},
        {ListaProcessos::AssuntoTopicoProcedimento, "AST+TOP+PRC", "RELATORIO_PROCESSO_AST_TOP_PRC",
         {AssuntoSe, Topico, Procedimento}, 8, 55, "RELPSE",
         {{0, "PSE", PSE}, {7, "PROCESSO", PROCESSO, 49}, {86, "CFS", CFS}, {92, "REVISAO", REVISAO}, {104, "CMS", CMS},
          {110, "SPSE", SPSE}}},
        {ListaProcessos::Processo, "AST+TOP+PRC+PSE", "RELATORIO_PROCESSO_AST_TOP_PRC_PSE",
         {AssuntoSe, Topico, Procedimento, ProcessoL}, 8, 55, "RELPSE",
         {{0, "CFS", CFS}, {7, "FORMULARIO", FORMULARIO, 49}, {78, "CMS", CMS}, {86, "MODULO", MODULO},
          {92, "REVISAO", REVISAO}, {102, "SPSE", SPSE}}},
        {ListaProcessos::AssuntoStatus, "AST+SPSE", "RELATORIO_PROCESSO_AST_SPSE", {AssuntoSe, ModuloSe, StatusL}, 6, 72,
         "RELPSE",
         {{0, "CFS", CFS}, {7, "FORMULARIO", FORMULARIO, 49}, {78, "CMS", CMS}, {86, "MODULO", MODULO},
          {110, "REVISAO", REVISAO}, {125, "PSE", PSE, 0, Valor::PseSel}, {265, "DSIC", DSIC}}},
        {ListaProcessos::Modulo, "+CMS", "RELATORIO_PROCESSO_CMS", {ModuloSe}, 6, 72, "RELPSE", colunasCms()},
        {ListaProcessos::GeralEstreita, "+CMS+SPSE", "RELATORIO_PROCESSO_GERAL", {Simples}, 6, 72, "CSTAPRC",
         {{0, "PSE", PSE}, {6, "PROCESSO", PROCESSO, 0, Valor::Numero6}, {86, "PRC", PRC},
          {92, "PROCEDIMENTO", PROCEDIMENTO, 60}, {172, "TOP", TOP}, {180, "AST", AST}, {188, "CFS", CFS, 9},
          {196, "FORMULARIO", FORMULARIO, 30}, {260, "REVISAO", REVISAO, 10}, {275, "DSIC", DSIC}}},
        {ListaProcessos::Geral, "", "RELATORIO_PROCESSO_GERAL", {Simples}, 8, 55, "CSTAPRC",
         {{0, "PSE", PSE}, {6, "PROCESSO", PROCESSO, 0, Valor::Numero6}, {46, "PRC", PRC, 40},
          {52, "PROCEDIMENTO", PROCEDIMENTO, 25}, {92, "TOP", TOP}, {98, "TOPICO", TOPICO}, {138, "AST", AST},
          {144, "ASSUNTO", ASSUNTO, 10}, {184, "CFS", CFS, 9}, {190, "FORMULARIO", FORMULARIO}, {200, "REVISAO", REVISAO, 7},
          // The last four columns stand after the revision date, each on its own tab column.
          {208, "CMS", CMS}, {214, "MODULO", MODULO}, {236, "SPSE", SPSE, 10}, {246, "DSIC", DSIC}}},
    };
    return p;
}

const Perfil &perfil(ListaProcessos l) {
    for (const Perfil &p : perfis())
        if (p.lista == l) return p;
    return perfis().back();
}

// "000000": a text that reads as a whole number gets at least six digits,
// a minus sign before them.
QString numero6(const QString &t) {
    bool ok = false;
    const qlonglong v = t.trimmed().toLongLong(&ok);
    if (!ok) return t;
    // Negating in unsigned arithmetic keeps the lowest qlonglong value from overflowing. For
    // example "-42" gives a = 42 and prints "-000042", "1234567" keeps its seven digits, and "12A"
    // was returned unchanged above.
    const qulonglong a = v < 0 ? qulonglong(0) - qulonglong(v) : qulonglong(v);
    const QString digitos = QStringLiteral("%1").arg(a, 6, 10, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + digitos : digitos;
}

void fonte(Impressora &p, int tamanho, bool negrito) {
    QFont f = p.fonte();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSize(tamanho);
    // With negrito false the weight is left as the printer already has it; this call does not turn
    // bold off.
    if (negrito) f.setBold(true);
    p.setFonte(f);
}

void linha(Impressora &p, const QString &t) {
    p.Print(t);
    p.NovaLinha();
}

void cabecalhos(Impressora &p, const Perfil &pf) {
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
    for (const Coluna &c : pf.colunas) {
        p.Tab(c.tab);
        p.Print(QString::fromLatin1(c.titulo));
    }
    p.NovaLinha();
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
}

}  // namespace

// Geral is skipped in the search because it is the answer for whatever matches no other key, the
// empty key included. The comparison is exact, so "AST+TOP" does not match "AST".
ListaProcessos listaDaChave(const QString &chave) {
    for (const Perfil &p : perfis())
        if (p.lista != ListaProcessos::Geral && chave == QLatin1String(p.chave)) return p.lista;
    return ListaProcessos::Geral;
}

const char *rotinaDaLista(ListaProcessos lista) { return perfil(lista).rotina; }

void imprimirListaProcessos(const FolhaProcessos &t, ListaProcessos lista) {
    const Perfil &pf = perfil(lista);
    Impressora &p = impressoraAtual();
    p.setPapel(Impressora::Papel::A4);
    p.setPaisagem(true);
    fonte(p, 10, false);
    // t is const, but pagina is a reference, so this resets the caller's own counter; after
    // printing it holds the number of pages.
    t.pagina = 0;
    // The firm as the main panel shows it.
    const auto painel = contextoPainel();
    // Without a main panel the title is printed with an empty firm name.
    IMPRIMIR_TITULO_DATAHORA(painel ? painel->LBLEMPRESA : QString());
    p.NovaLinha();
    fonte(p, 18, true);
    const QString asteriscos(129, QLatin1Char('*'));
    linha(p, asteriscos);
    p.Tab(15);
    linha(p, t.selecao);
    linha(p, asteriscos);
    fonte(p, 14, true);
    for (Filtro f : pf.filtros) {
        switch (f) {
        case AssuntoSe:
            if (!t.assunto.isEmpty())
                linha(p, QStringLiteral("ASSUNTO .:") + t.codAssunto + QLatin1Char('-') + t.assunto);
            break;
        case ModuloSe:
            if (!t.modulo.isEmpty()) linha(p, QStringLiteral("MODULO .:") + t.codModulo + QLatin1Char('-') + t.modulo);
            break;
        case Topico:
            linha(p, QStringLiteral("TOPICO .:") + t.codTopico + QLatin1Char('-') + t.topico);
            break;
        case Procedimento:
            linha(p, QStringLiteral("PROCEDIMENTO .:") + t.codProcedimento + QLatin1Char('-') + t.procedimento);
            break;
        case ProcessoL:
            linha(p, QStringLiteral("PROCESSO .:") + t.codProcesso + QLatin1Char('-') + t.processo);
            break;
        case StatusL:
            linha(p, QStringLiteral("STATUS PSE .:") + t.status);
            break;
        case Simples:
            if (!t.assunto.isEmpty()) linha(p, QStringLiteral("ASSUNTO .:") + t.assunto);
            if (!t.modulo.isEmpty()) linha(p, QStringLiteral("MODULO .:") + t.modulo);
            if (!t.formulario.isEmpty()) linha(p, QStringLiteral("FORMULARIO .:") + t.formulario);
            if (!t.status.isEmpty()) linha(p, QStringLiteral("STATUS DO PROCESSO .:") + t.status);
            break;
        }
    }
    fonte(p, pf.fonte, true);
    p.Tab(0);
    // TEXTO_AUX is a global and not part of FolhaProcessos, so it must already hold its text when
    // the list is printed.
    p.Print(t.selecao + QStringLiteral("    Relatorio .: ") + t.relatorio + QLatin1Char('-') + TEXTO_AUX +
            QStringLiteral(" - Ordenadas Por .: ") + t.ordem);
    p.Tab(175);
    p.Print(t.itens);
    p.NovaLinha();
    cabecalhos(p, pf);
    // The first page starts at 15 to allow for the title, filters and headings. With a limit of
    // 55, rows 1 to 40 bring the count to 55, and row 41 makes it 56 and starts a new page.
    int linhas = 15;
    const FlexGrid &g = t.grade;
    // Row 0 is left out; the headings come from the layout's titles instead.
    for (int r = 1; r < g.Rows(); ++r) {
        ++linhas;
        if (linhas > pf.limite) {
            ++t.pagina;
            p.NovaLinha();
            // This call belongs to the page being finished, so it comes before NewPage and carries
            // that page's number. Its return value becomes the starting line count of the next
            // page.
            linhas = IMPRIMIR_CABECALHO(QString::fromLatin1(pf.codigo), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                                        t.pagina);
            p.NewPage();
            cabecalhos(p, pf);
        }
        // The row has already been counted by now, so a row without a process prints nothing but
        // still uses up a line of the page's limit.
        if (g.TextMatrix(r, PROCESSO).isEmpty()) continue;
        for (const Coluna &c : pf.colunas) {
            QString v = g.TextMatrix(r, c.coluna);
            if (c.valor == Valor::Numero6) v = numero6(v);
            if (c.valor == Valor::PseSel) v += QLatin1Char('-') + g.TextMatrix(r, PROCESSO);
            // The cut comes last, so it applies to the finished text, after zero padding or
            // joining.
            if (c.limite > 0) v = v.left(c.limite);
            p.Tab(c.tab);
            p.Print(v);
        }
    }
    p.NovaLinha();
    // The last page is closed here, since the loop only closes a page when another row needs a new
    // one. A grid without rows therefore still gives one page, numbered 1.
    ++t.pagina;
    IMPRIMIR_CABECALHO(QString::fromLatin1(pf.codigo), QStringLiteral("1.01"), QStringLiteral("NORMAL"), t.pagina);
    p.EndDoc();
}

}  // namespace korv
